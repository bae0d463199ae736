#pragma once

#include <QPointer>
#include <QtGlobal>
#include <atomic>
#include <memory>

class QObject;
class QThread;

// A piece of work that may run on a worker thread: Run() does the work and its result becomes
// the job's state (9 while a run is going). Sections derive from it although they are calculated
// on the user-interface thread; the application's fan-library warm-up is the one job started on
// a worker thread. A job outlives its thread: the destructor waits for a run that is still going.
class CThreadJob
{
public:
    static constexpr int kRunning = 9;

    CThreadJob();
    virtual ~CThreadJob();
    CThreadJob(const CThreadJob&) = delete;
    CThreadJob& operator=(const CThreadJob&) = delete;

    virtual int Run() = 0;
    // Runs the job on a new worker thread; the window (may be null) and message are kept for
    // PostNotify. Status 0, state 9. False when the thread cannot be created, or while an
    // earlier run is still going.
    virtual bool Start(QObject* notifyWindow, quint32 message);
    virtual void SetStatus(int status) { m_nStatus = status; }

    // Keeps the window and message to notify without starting.
    void SetNotify(QObject* window, quint32 message);
    // Posts the message (a CJobNotifyEvent) with the two values to the window, once notify is on
    // and both window and message are set.
    void PostNotify(qintptr wParam, qintptr lParam);
    // the thread of the run that is going; null before the first start and once a run has ended
    QThread* GetThread() const;
    // Waits until a run that is going has ended.
    void WaitForEnd();

    int GetState() const { return m_nState; }
    int GetStatus() const { return m_nStatus; }

protected:
    std::atomic<int> m_nState{0};
    std::atomic<int> m_nStatus{0};

private:
    // the worker thread's procedure: runs the job and stores its result as the state
    static unsigned ThreadProc(CThreadJob* job);

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_bThreadRunning{false};
    QPointer<QObject> m_notifyWindow;
    quint32 m_nNotifyMessage = 0;
    bool m_bNotify = false;
};
