#pragma once

#include "toolkit/Wnd.h"

#include <initializer_list>

// Pressing keys as a person at the keyboard does, for tests: each press
// goes through the window system to the window that has the keyboard focus,
// and within it to the widget that has it.
namespace AfxTest {

// The keys by the names on the keyboard, independent of the toolkit's own
// key codes.
enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Return, Enter, Tab, A };

void PressKey(Key key);
// The key straight to the client area of wnd, where no window has the
// keyboard: a headless compositor without a keyboard gives the program none.
void PressKeyOn(CWnd& wnd, Key key);
// Gives the keyboard back to the main window, as a window manager does once
// a modal window has closed; the offscreen platform leaves it to the driver.
void FocusMainWindow();
void PressKeys(std::initializer_list<Key> keys);
// Whether the window's client area has the keyboard focus.
bool ClientHasFocus(CWnd& wnd);
// Takes the keyboard focus from the window's client area, as a window that
// opens above it does, and lets what the change posted run.
void TakeFocusFromClient(CWnd& wnd);
// Gives the keyboard focus back to the window's client area, as the window
// that was open above it closing does, and lets what the change posted run.
void GiveFocusToClient(CWnd& wnd);

} // namespace AfxTest
