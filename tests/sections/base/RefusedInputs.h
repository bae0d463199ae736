#pragma once

#include "platform/messages/MessageBox.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <initializer_list>

// A number a section's setter must refuse, and the one message that says so in English.
template <class Section>
struct RefusedInput
{
    typename Section::Field field;
    double value;
    const char* message;
};

// Each value is refused with its message alone, and the section keeps the value it had.
template <class Section>
void ExpectRefused(Section& section, std::initializer_list<RefusedInput<Section>> cases,
                   platform::MessageCapture& capture)
{
    for (const RefusedInput<Section>& refused : cases) {
        SCOPED_TRACE(refused.message);
        const double before = section.Input(refused.field);
        capture.clear();
        EXPECT_FALSE(section.SetInput(refused.field, refused.value));
        EXPECT_EQ(section.Input(refused.field), before);
        EXPECT_EQ(capture.texts(), QStringList{QString::fromUtf8(refused.message)})
            << qPrintable(capture.texts().join(u'\n'));
    }
    capture.clear();
}
