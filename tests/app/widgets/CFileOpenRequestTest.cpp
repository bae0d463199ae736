/*
 * Checks how CFileOpenRequest turns a filter text separated by "|" into name filters for Qt, and
 * how it keeps the path chosen in its file dialog. DoModal blocks until the dialog is answered, so
 * AnswerFileDialog must be called before it to queue the answer.
 */
#include "app/widgets/CFileOpenRequest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

TEST(CFileOpenRequest, TheFilterTextBecomesTheDialogsNameFilters)
{
    const struct
    {
        QString filter;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("Offer files|*.txp|All files|*.*|"), {"Offer files (*.txp)", "All files (*.*)"}},
        {QStringLiteral("Offer files (*.txp)|*.txp|"), {"Offer files (*.txp)"}},
        {QStringLiteral("Pictures (*.bmp;*.png)|*.bmp;*.png|"), {"Pictures (*.bmp *.png)"}},
        {QStringLiteral("Pictures|*.bmp;*.png|"), {"Pictures (*.bmp *.png)"}},
        // a text without the final "|", and a description without its pattern
        {QStringLiteral("Text|*.txt"), {"Text (*.txt)"}},
        {QStringLiteral("Text|*.txt|Lonely|"), {"Text (*.txt)"}},
        {QString(), {}},
    };
    // The text is read in pairs of description and pattern. A pattern already in the description
    // is not repeated, semicolons become blanks, and a description left without a pattern is
    // dropped.
    for (const auto& c : cases)
        EXPECT_EQ(CFileOpenRequest::NameFilters(c.filter), c.expected) << c.filter.toStdString();
}

namespace {

// Answers the file dialog that opens next: chooses the file, or cancels with an empty path.
void AnswerFileDialog(const QString& path, QStringList* filtersShown)
{
    // The zero timer fires once DoModal runs its event loop. The path is captured by value because
    // this function has returned by then; the list behind filtersShown must still exist.
    QTimer::singleShot(0, [path, filtersShown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *filtersShown = dialog->nameFilters();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

} // namespace

TEST(CFileOpenRequest, TheChosenFileIsKeptWithItsFullPath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("offer.txp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CFileOpenRequest request(nullptr, QStringLiteral("Offer files|*.txp|All files|*.*|"));
    QStringList filters;
    AnswerFileDialog(path, &filters);
    EXPECT_TRUE(request.DoModal());
    EXPECT_EQ(request.m_strPath, path);
    EXPECT_EQ(filters, (QStringList{"Offer files (*.txp)", "All files (*.*)"}));

    CFileOpenRequest cancelled(nullptr, QStringLiteral("Offer files|*.txp|"));
    AnswerFileDialog(QString(), &filters);
    EXPECT_FALSE(cancelled.DoModal());
    EXPECT_TRUE(cancelled.m_strPath.isEmpty());
}
