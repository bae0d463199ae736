#pragma once

// Base of work that may run as a job: Run() does the work and its result becomes the job's
// state. Sections derive from it although they are calculated on the user-interface thread.
// Stand-in: starting a job on a worker thread is not here yet.
class CThreadJob
{
public:
    CThreadJob() = default;
    virtual ~CThreadJob() = default;
    CThreadJob(const CThreadJob&) = delete;
    CThreadJob& operator=(const CThreadJob&) = delete;

    virtual int Run() = 0;
    virtual void SetStatus(int status) { m_nStatus = status; }

protected:
    int m_nState = 0;
    int m_nStatus = 0;
};
