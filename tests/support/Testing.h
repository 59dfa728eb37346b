#pragma once

// What every test file needs: GoogleTest, readable Qt values in failure messages, scratch files and waiting.

#include "tests/support/Files.h"
#include "tests/support/Sandbox.h"

#include <QtCore/qtestsupport_core.h>
#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr qsizetype Shown = 200;
    *out << testing::PrintToString(bytes.left(Shown).toStdString()) << " (" << bytes.size() << " bytes)";
}

namespace mirabo::test {

/// Runs the event loop until the condition holds. The limit only keeps a failing test from hanging.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition condition)
{
    constexpr int LimitMs = 30'000;
    return QTest::qWaitFor(condition, LimitMs);
}

} // namespace mirabo::test
