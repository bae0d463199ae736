#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTimer>

#include <utility>

// Answers the options dialog once it is open: the fields named, set to the texts given (a list
// to its item of that text), then OK.
inline void AnswerOptionsDialog(const QList<std::pair<const char*, QString>>& fields)
{
    QTimer::singleShot(0, [fields] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const auto& [name, text] : fields) {
            if (auto* combo = dialog->findChild<QComboBox*>(QLatin1String(name)))
                combo->setCurrentIndex(combo->findText(text));
            else if (auto* edit = dialog->findChild<QLineEdit*>(QLatin1String(name)))
                edit->setText(text);
            else
                ADD_FAILURE() << name;
        }
        dialog->accept();
    });
}
