#include "platform/FolderDrag.h"

#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <xcb/xcb.h>

// The desktop's Direct Save protocol (XDS): the source puts a file name into a property of its window, the file manager
// replaces it with the address of that file in the folder under the pointer and asks for the data, and the source
// answers whether it will save there. Qt carries the drag, but has no access to the property.
namespace mirabo::platform {
namespace {

constexpr const char* DirectSave = "XdndDirectSave0";

/// Only the folder of the answer matters. The real names come from the card, and have no business in an address.
constexpr std::string_view PlaceholderName = "tape";

template <typename Reply>
auto Owned(Reply* reply)
{
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

class DirectSaveData : public QMimeData
{
public:
    DirectSaveData(xcb_connection_t* connection, QObject& source, std::function<void(const QString&)> onDropped)
        : m_Connection(connection)
        , m_Source(source)
        , m_OnDropped(std::move(onDropped))
    {
        // The window that speaks for the drag is known once the drag is running.
        QTimer::singleShot(0, this, [this] { OfferName(); });
    }

    QStringList formats() const override { return {DirectSave}; }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (format != DirectSave)
            return {};
        if (!m_Accepted) {
            const QUrl target = QUrl::fromEncoded(ReadProperty());
            if (!target.isLocalFile())
                return QByteArray("E");
            m_Accepted = true;
            const QString folder = QFileInfo(target.path()).path();
            QTimer::singleShot(0, &m_Source, [handler = m_OnDropped, folder] { handler(folder); });
        }
        return QByteArray("S");
    }

private:
    xcb_atom_t Atom(std::string_view name) const
    {
        const auto reply = Owned(xcb_intern_atom_reply(
            m_Connection, xcb_intern_atom(m_Connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    void OfferName()
    {
        const auto reply = Owned(xcb_get_selection_owner_reply(
            m_Connection, xcb_get_selection_owner(m_Connection, Atom("XdndSelection")), nullptr));
        if (!reply || reply->owner == XCB_WINDOW_NONE)
            return;
        m_Window = reply->owner;
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, m_Window, Atom(DirectSave), Atom("text/plain"),
                            CHAR_BIT, PlaceholderName.size(), PlaceholderName.data());
        xcb_flush(m_Connection);
    }

    QByteArray ReadProperty() const
    {
        constexpr uint32_t MaxWords = 4096;
        const auto reply = Owned(xcb_get_property_reply(
            m_Connection, xcb_get_property(m_Connection, 0, m_Window, Atom(DirectSave), XCB_ATOM_ANY, 0, MaxWords),
            nullptr));
        if (!reply)
            return {};
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return {text, static_cast<qsizetype>(qstrnlen(text, xcb_get_property_value_length(reply.get())))};
    }

    xcb_connection_t* m_Connection;
    xcb_window_t m_Window = XCB_WINDOW_NONE;
    QObject& m_Source;
    std::function<void(const QString&)> m_OnDropped;
    mutable bool m_Accepted = false;
};

} // namespace

void DragToFolder(QObject& source, const QPixmap& picture, std::function<void(const QString&)> onDropped)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;

    auto* drag = new QDrag(&source);
    drag->setMimeData(new DirectSaveData(x11->connection(), source, std::move(onDropped)));
    drag->setPixmap(picture);
    drag->exec(Qt::CopyAction);
}

} // namespace mirabo::platform
