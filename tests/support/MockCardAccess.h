#pragma once

#include "console/link/CardAccess.h"
#include "tests/support/Testing.h"

namespace mirabo::test {

/// Stands in for the main window in tests of a single dialog.
class MockCardAccess : public CardAccess
{
public:
    MOCK_METHOD(ResultCode, SendCommandWithTimeout, (Command, const QByteArray&), (override));
    MOCK_METHOD(ResultCode, WaitForEvent, (EventCode), (override));
    MOCK_METHOD(ResultCode, WaitForEventWithTimeout, (const QList<EventCode>&), (override));
    MOCK_METHOD(void, RefreshDirList, (), (override));
    MOCK_METHOD(void, SetCurrDirToPath, (const QByteArray&), (override));
    MOCK_METHOD(bool, MountFileByName, (const QByteArray&), (override));
    MOCK_METHOD(QString, ConvertFile, (QString&, bool), (override));
    MOCK_METHOD(bool, UploadFile, (QString&, bool, bool), (override));
    MOCK_METHOD(void, SetTapeStatus, (TapeStatus), (override));
    MOCK_METHOD(void, CrippleContextMenu, (bool), (override));
    MOCK_METHOD(void, BlockNavigation, (bool), (override));

    int WindowLocks = 0;

protected:
    void LockWindow() override { ++WindowLocks; }
    void UnlockWindow() override { --WindowLocks; }
};

} // namespace mirabo::test
