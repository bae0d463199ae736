/*
 * Runs a job on one QThread at a time and hands its result back as the state. The atomic running
 * flag decides whether a new start is refused and whether GetThread answers, while the ended
 * thread object stays until WaitForEnd joins and deletes it.
 */
#include "app/CThreadJob.h"

#include "app/CJobNotifyEvent.h"

#include <QCoreApplication>
#include <QThread>

CThreadJob::CThreadJob() = default;

CThreadJob::~CThreadJob()
{
    WaitForEnd();
}

bool CThreadJob::Start(QObject* notifyWindow, quint32 message)
{
    if (m_bThreadRunning)
        return false;
    WaitForEnd();  // the thread of an ended run
    m_bNotify = true;
    m_notifyWindow = notifyWindow;
    m_nNotifyMessage = message;
    m_nStatus = 0;
    m_nState = kRunning;
    // Set before the thread starts; set afterwards, it could overwrite the false of a job that had
    // already ended.
    m_bThreadRunning = true;
    m_thread.reset(QThread::create(&CThreadJob::ThreadProc, this));
    m_thread->start();
    if (m_thread->isRunning() || m_thread->isFinished())
        return true;
    m_thread.reset();
    m_bThreadRunning = false;
    m_nState = 0;
    return false;
}

unsigned CThreadJob::ThreadProc(CThreadJob* job)
{
    const int result = job->Run();
    // Stored before the flag drops, so whoever sees the flag down reads the result, not 9.
    job->m_nState = result;
    job->m_bThreadRunning = false;
    return unsigned(result);
}

void CThreadJob::SetNotify(QObject* window, quint32 message)
{
    m_notifyWindow = window;
    m_nNotifyMessage = message;
}

void CThreadJob::PostNotify(qintptr wParam, qintptr lParam)
{
    if (m_bNotify && m_notifyWindow && m_nNotifyMessage != 0)
        QCoreApplication::postEvent(m_notifyWindow, new CJobNotifyEvent(m_nNotifyMessage, wParam, lParam));
}

QThread* CThreadJob::GetThread() const
{
    return m_bThreadRunning ? m_thread.get() : nullptr;
}

void CThreadJob::WaitForEnd()
{
    if (m_thread) {
        m_thread->wait();
        m_thread.reset();
    }
}
