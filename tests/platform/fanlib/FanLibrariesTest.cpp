#include "app/CMyThreadJob.h"
#include "platform/fanlib/ComefriLibrary.h"
#include "platform/fanlib/FanSelectLibrary.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace {

TEST(FanSelectLibrary, AnswersEveryRequestWithJson)
{
    const QString search = FanSelectLibrary::Call(CMyThreadJob::WarmUpRequest(QStringLiteral("u"), QStringLiteral("p")));
    EXPECT_TRUE(QJsonDocument::fromJson(search.toUtf8()).isArray());
    for (const char* request : {"{\"cmd\" : \"get_chart\"}", "not json", ""}) {
        const QString reply = FanSelectLibrary::Call(QString::fromUtf8(request));
        EXPECT_TRUE(QJsonDocument::fromJson(reply.toUtf8()).isObject()) << request;
        EXPECT_TRUE(reply.contains(u"ERROR_JSON")) << request;
    }
}

TEST(FanSelectLibrary, CallsFromSeveralThreadsAllGetTheirReply)
{
    std::atomic<int> wellFormed{0};
    QList<QThread*> threads;
    for (int i = 0; i < 4; ++i) {
        threads.append(QThread::create([&wellFormed] {
            for (int j = 0; j < 50; ++j) {
                if (FanSelectLibrary::Call(QStringLiteral("{\"cmd\" : \"search\"}")) == u"[]")
                    ++wellFormed;
            }
        }));
        threads.last()->start();
    }
    for (QThread* thread : threads) {
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wellFormed, 200);
}

class ComefriLibraryTest : public testing::Test
{
protected:
    void writeCatalogue(const QByteArray& content)
    {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(ComefriLibrary::kCatalogueFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir folder;
};

TEST_F(ComefriLibraryTest, LoadsAWellFormedCatalogueAndThenInitialises)
{
    writeCatalogue(R"({"sample": true, "fans": []})");
    EXPECT_EQ(ComefriLibrary::LoadArchives(folder.path()), 0);
    EXPECT_EQ(ComefriLibrary::Initialise(), 0);
}

TEST_F(ComefriLibraryTest, AMissingOrWrongCatalogueIsNegativeAndBlocksTheInitialisation)
{
    EXPECT_EQ(ComefriLibrary::LoadArchives(folder.filePath(QStringLiteral("nowhere"))), ComefriLibrary::kMissing);
    EXPECT_LT(ComefriLibrary::Initialise(), 0);
    for (const QByteArray& content : {QByteArray("{\"fans\": 3}"), QByteArray("[]"), QByteArray("{not json")}) {
        writeCatalogue(content);
        EXPECT_EQ(ComefriLibrary::LoadArchives(folder.path()), ComefriLibrary::kMalformed) << content.constData();
        EXPECT_LT(ComefriLibrary::Initialise(), 0);
    }
}

TEST(ComefriLibrary, TheShippedCatalogueLoads)
{
    EXPECT_EQ(ComefriLibrary::LoadArchives(QStringLiteral(ZEF_DATA_DIR "/database")), 0);
}

} // namespace
