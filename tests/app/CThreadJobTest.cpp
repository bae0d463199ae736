/*
 * Checks that a job runs on a thread of its own, that its state and result can be followed from
 * outside, and that its notifications reach a window as Qt events. GatedJob stops inside Run until
 * the test lets it go, which makes the running state observable without timing, and Receiver
 * collects the events that arrive. The last tests give CMyThreadJob a recording function as its
 * library and compare the request it builds from its switch and the profile.
 */
#include "app/CJobNotifyEvent.h"
#include "app/CMyThreadJob.h"
#include "app/CThreadJob.h"
#include "platform/settings/Profile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A job that runs until released and answers a chosen result.
class GatedJob : public CThreadJob
{
public:
    explicit GatedJob(int result) : m_result(result) {}
    // Run uses members of this class, so it must be over before they are destroyed; a wait in the
    // base destructor would come too late. The gate must have been released by then, or the wait
    // does not end.
    ~GatedJob() override { WaitForEnd(); }

    // m_started tells the test that the run has begun, and m_gate holds the run until release(). A
    // semaphore keeps an early release, so a test may call release() before the run reaches the
    // gate.
    int Run() override
    {
        m_started.release();
        m_gate.acquire();
        ++runs;
        return m_result;
    }
    void waitUntilStarted() { m_started.acquire(); }
    void release() { m_gate.release(); }

    // Raised on the job's thread and read on the test's, hence atomic.
    std::atomic<int> runs{0};

private:
    int m_result;
    QSemaphore m_started;
    QSemaphore m_gate;
};

class Receiver : public QObject
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() != CJobNotifyEvent::eventType())
            return QObject::event(e);
        // The cast does not check the class, so the comparison of the event type has to come
        // before it.
        const auto* notify = static_cast<CJobNotifyEvent*>(e);
        received.append({notify->message(), notify->wParam(), notify->lParam()});
        return true;
    }
    QList<std::array<qintptr, 3>> received;
};

TEST(CThreadJob, TheStateIsNineWhileRunningAndTheResultAfterwards)
{
    GatedJob job(5);
    EXPECT_EQ(job.GetState(), 0);
    EXPECT_EQ(job.GetThread(), nullptr);
    job.SetStatus(7);
    ASSERT_TRUE(job.Start(nullptr, 0));
    EXPECT_EQ(job.GetStatus(), 0);  // every start clears the status
    // From here to release() the run stands at the gate, so the state and the thread cannot change
    // between the checks.
    job.waitUntilStarted();
    EXPECT_EQ(job.GetState(), CThreadJob::kRunning);
    EXPECT_NE(job.GetThread(), nullptr);
    EXPECT_NE(job.GetThread(), QThread::currentThread());
    EXPECT_FALSE(job.Start(nullptr, 0));  // one run at a time
    job.release();
    job.WaitForEnd();
    EXPECT_EQ(job.GetState(), 5);
    EXPECT_EQ(job.GetThread(), nullptr);

    // started again once its run has ended
    ASSERT_TRUE(job.Start(nullptr, 0));
    job.release();
    job.WaitForEnd();
    EXPECT_EQ(job.runs, 2);
}

TEST(CThreadJob, NotifiesOnlyAWindowThatIsSet)
{
    Receiver window;
    GatedJob job(0);
    job.SetNotify(&window, 0x401);
    job.PostNotify(1, 2);  // notify is off until the first start
    ASSERT_TRUE(job.Start(nullptr, 0x401));
    job.PostNotify(1, 2);  // no window
    job.release();
    job.WaitForEnd();
    // Hands over any event still waiting in the queue; without this call the empty list would
    // prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.received.isEmpty());

    // The window and number given to Start take the place of earlier ones, so the event arrives
    // with 0x402 and not with 0x401.
    ASSERT_TRUE(job.Start(&window, 0x402));
    job.PostNotify(3, 4);
    job.release();
    job.WaitForEnd();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.received.size(), 1);
    EXPECT_EQ(window.received[0], (std::array<qintptr, 3>{0x402, 3, 4}));
}

class CMyThreadJobTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::useProfileFile(folder.filePath(QStringLiteral("ZEF.ini")));
    }

    // The returned function is called on the job's thread, so the list is filled under the mutex.
    // It keeps a pointer to the fixture, which therefore has to outlive the job.
    CMyThreadJob::Library recorder()
    {
        return [this](const QString& request) {
            const QMutexLocker locker(&lock);
            requests.append(request);
            return QStringLiteral("[]");
        };
    }

    QTemporaryDir folder;
    QMutex lock;
    QStringList requests;
};

TEST_F(CMyThreadJobTest, SendsTheWarmUpSearchOnItsThread)
{
    CMyThreadJob job(recorder());
    job.m_nSwitch = 1;
    ASSERT_TRUE(job.Start(nullptr, 0));
    job.WaitForEnd();
    EXPECT_EQ(job.GetState(), 0);
    ASSERT_EQ(requests.size(), 1);
    // The whole text is compared, so the order of the keys and the spaces count too. The account
    // is empty because the new profile has no entries for it.
    EXPECT_EQ(requests[0],
              u"{\"cmd\" : \"search\",\"cmd_param\" : \"0\",\"language\" : \"DE\",\"current_phase\" : \"3\","
              "\"voltage\" : \"400\",\"nominal_frequency\" : \"50\",\"username\" : \"\","
              "\"password\" : \"\",\"product_range\" : \"BR_01\",\"qv\" : \"250\",\"psf\" : \"50\","
              "\"search_tolerance\" : \"10\",\"air_density\" : \"1.2\",\"ambient_temperature\" : \"20\","
              "\"motor_safety_margin\" : \"10\",\"motor_technology\" : \"\",\"product_design\" : \"ER\","
              "\"installation_height_mm\" : \"800\",\"installation_width_mm\" : \"1000\"}");
}

TEST_F(CMyThreadJobTest, TheAccountComesFromTheSettings)
{
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("FanSelectUser"), QStringLiteral("team"));
    // The quote and the backslash in this value must each get a backslash in the request, or the
    // quote would end the JSON string early.
    platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("FanSelectPassword"), QStringLiteral("a\"b\\c"));
    CMyThreadJob job(recorder());
    job.m_nSwitch = 1;
    EXPECT_EQ(job.Run(), 0);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].contains(u"\"username\" : \"team\",\"password\" : \"a\\\"b\\\\c\","));
}

TEST_F(CMyThreadJobTest, WithTheSwitchOffNothingIsSent)
{
    CMyThreadJob job(recorder());
    // Of the values tried, only 1 sends a request. Run answers 0 either way, so its result does
    // not tell whether anything was sent.
    for (const qint16 value : {0, 2, -1}) {
        job.m_nSwitch = value;
        EXPECT_EQ(job.Run(), 0);
    }
    EXPECT_TRUE(requests.isEmpty());
}

} // namespace
