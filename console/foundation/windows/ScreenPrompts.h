#pragma once

#include "console/foundation/Prompts.h"

#include <QPointer>
#include <QWidget>

namespace mirabo {

/// The real message boxes and choosers.
class ScreenPrompts : public Prompts
{
public:
    /// Centres every later box over this window.
    void HookMsgBox(QWidget* mainWindow) { m_MainWindow = mainWindow; }

    MessageAnswer ShowMessageW(const Message& message) override;
    QString BrowseForFile(const FileRequest& request) override;
    QString BrowseForFolder(const QString& title) override;
    bool OpenDocument(const QString& path) override;

private:
    QWidget* Owner() const;

    QPointer<QWidget> m_MainWindow;
    QString m_LastBrowseFolder;
};

} // namespace mirabo
