#pragma once

// The Qt application object for the length of a run.

#include <QApplication>

#include <memory>

class CQtSession {
public:
    CQtSession(int& argc, char** argv);
    CQtSession(const CQtSession&) = delete;
    CQtSession& operator=(const CQtSession&) = delete;
    ~CQtSession();

private:
    std::unique_ptr<QApplication> m_application;
};
