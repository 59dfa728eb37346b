#include "console/foundation/windows/ScreenPrompts.h"

#include "console/foundation/Paths.h"
#include "console/foundation/windows/WindowHelpers.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace mirabo {
namespace {

class CentredBox : public QMessageBox
{
public:
    CentredBox(QWidget* owner, const QWidget* mainWindow)
        : QMessageBox(owner)
        , m_MainWindow(mainWindow)
    {}

protected:
    // A box knows its size only once it is being shown.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        if (m_MainWindow && m_MainWindow->isVisible())
            CenterFormOnParent(*this, *m_MainWindow);
    }

private:
    const QWidget* m_MainWindow;
};

/// A box wraps its text only between words, and a file's name can be one word that is wider than any box: such a word
/// may break after each of its characters, an accent staying with its letter. The break is invisible, and the whole
/// text stays in the box.
QString BreakableText(const QString& text, const QFontMetrics& metrics)
{
    constexpr int WidestWord = 400;
    constexpr QChar MayBreak(0x200B);

    QStringList words = text.split(' ');
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) <= WidestWord)
            continue;
        QString breakable;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
             start = end, end = characters.toNextBoundary())
            breakable += word.mid(start, end - start) + MayBreak;
        word = breakable;
    }
    return words.join(' ');
}

QMessageBox::Icon ToQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer ScreenPrompts::ShowMessageW(const Message& message)
{
    CentredBox box(Owner(), m_MainWindow);
    box.setWindowTitle(message.Title.isEmpty() ? QApplication::applicationName() : message.Title);
    box.setTextFormat(Qt::PlainText);
    box.setText(BreakableText(message.Text, box.fontMetrics()));
    box.setIcon(ToQt(message.Icon));

    switch (message.Buttons) {
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::Ok:
        break;
    }
    box.exec();
    return MessageAnswer::Ok;
}

QString ScreenPrompts::BrowseForFile(const FileRequest& request)
{
    QFileDialog chooser(Owner(), request.Title);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(request.Filters);
    chooser.setDefaultSuffix(request.DefaultExtension);
    return chooser.exec() == QDialog::Accepted ? chooser.selectedFiles().value(0) : QString();
}

QString ScreenPrompts::BrowseForFolder(const QString& title)
{
    QString folder = QFileDialog::getExistingDirectory(
        Owner(), title, FolderExists(m_LastBrowseFolder) ? m_LastBrowseFolder : QString());
    if (!folder.isEmpty())
        m_LastBrowseFolder = folder;
    return folder;
}

bool ScreenPrompts::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

/// A modal dialog outlives any box that opens above it. A modeless window may not, and would take the box with it.
QWidget* ScreenPrompts::Owner() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : m_MainWindow.data();
}

} // namespace mirabo
