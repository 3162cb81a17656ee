// Where the system calls into our code (a window or dialog procedure, a thread's body), an
// exception must not go on: unwinding through the system's frames is undefined, and one that
// leaves a thread ends the process without a word. The guard stops it there, has the first fault
// of the process reported (the report tells the user and ends the program in order), and lets
// every later one pass quietly: by then the program is already ending.
#pragma once

#include <atomic>
#include <utility>

class IFaultReport {
public:
    virtual ~IFaultReport() = default;
    // Tells the user and asks the program to end; called once, from the thread that faulted.
    virtual void ReportFault() = 0;
};

class CFaultGuard {
public:
    explicit CFaultGuard(IFaultReport& report) : m_report(report) {}
    CFaultGuard(const CFaultGuard&) = delete;
    CFaultGuard& operator=(const CFaultGuard&) = delete;

    // Runs body; false when it threw. Safe to call from any thread.
    template <class Body>
    bool Run(Body&& body) noexcept
    {
        try {
            std::forward<Body>(body)();
            return true;
        } catch (...) {
            OnFault();
            return false;
        }
    }

    // True once anything guarded here has thrown.
    bool HasFaulted() const { return m_bFaulted; }

private:
    void OnFault() noexcept
    {
        if (m_bFaulted.exchange(true))
            return;
        try {
            m_report.ReportFault();
        } catch (...) {
            // Nothing is left to tell the user with; the program ends as the report had begun.
        }
    }

    IFaultReport& m_report;
    std::atomic<bool> m_bFaulted{false};
};
