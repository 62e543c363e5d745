#pragma once

#include "toolkit/Resource.h"
#include "toolkit/Types.h"

// The resources of the toolkit tests' own application: a frame's menu, a form of a number box
// and two sorted lists, and a box with OK alone.

constexpr UINT IDR_TEST_FRAME = 128;
constexpr UINT IDD_TEST_ABOUT = 100;
constexpr UINT IDD_TEST_FORM = 130;

// Controls of the form.
constexpr int IDC_TEST_NUMBER = 1000;
constexpr int IDC_TEST_LIST = 1002;
constexpr int IDC_TEST_OTHER_LIST = 1003;

// Menu commands: one the tests' frames take, one nobody takes.
constexpr UINT ID_TEST_NEW = 32772;
constexpr UINT ID_TEST_UNHANDLED = 32771;

const ResourceTable& ToolkitTestResources();
