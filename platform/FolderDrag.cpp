#include "platform/FolderDrag.h"

#include <QAbstractNativeEventFilter>
#include <QDrag>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

// The desktop's Direct Save protocol (XDS): the source puts a file name into a property of its window, the file manager
// replaces it with the address of that file in the folder under the pointer and asks for the data, and the source
// answers whether it has saved there. Qt carries the drag, but has no access to the property, and would answer the
// request at once. So the request is taken before Qt sees it, and answered once the saving is over.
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

/// Gives its answer once; if it is dropped unused, the answer is that nothing was saved.
class PendingAnswer
{
public:
    explicit PendingAnswer(std::function<void(DirectSaveAnswer)> answer)
        : m_Answer(std::move(answer))
    {}
    ~PendingAnswer() { Give(DirectSaveAnswer::Failed); }
    Q_DISABLE_COPY_MOVE(PendingAnswer)

    void Give(DirectSaveAnswer answer)
    {
        if (const auto answerOnce = std::exchange(m_Answer, {}))
            answerOnce(answer);
    }

private:
    std::function<void(DirectSaveAnswer)> m_Answer;
};

/// Offers the drag to file managers, and answers every request of the drop as the first one turned out.
class DirectSaveData : public QMimeData, public QAbstractNativeEventFilter
{
public:
    DirectSaveData(xcb_connection_t* connection, QObject& source, SaveIntoFolder save)
        : m_Connection(connection)
        , m_Source(source)
        , m_Save(std::move(save))
        , m_XdndSelection(Atom("XdndSelection"))
        , m_DirectSave(Atom(DirectSave))
    {
        // The window that speaks for the drag is known once the drag is running.
        QTimer::singleShot(0, this, [this] { OfferName(); });
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~DirectSaveData() override { Settle(DirectSaveAnswer::Failed); }
    Q_DISABLE_COPY_MOVE(DirectSaveData)

    QStringList formats() const override { return {DirectSave}; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        constexpr uint8_t SentByAClient = 0x80;

        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (eventType != "xcb_generic_event_t" || (event->response_type & ~SentByAClient) != XCB_SELECTION_REQUEST)
            return false;
        const auto& request = *static_cast<const xcb_selection_request_event_t*>(message);
        if (request.owner != m_Window || request.selection != m_XdndSelection || request.target != m_DirectSave)
            return false;

        if (m_Answer) {
            Reply(request, *m_Answer);
            return true;
        }
        m_Waiting.append(request);
        if (m_Waiting.size() == 1) {
            AnswerDirectSave(m_Source, ReadProperty(), m_Save, [alive = QPointer(this)](DirectSaveAnswer answer) {
                if (alive)
                    alive->Settle(answer);
            });
        }
        return true;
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
            m_Connection, xcb_get_selection_owner(m_Connection, m_XdndSelection), nullptr));
        if (!reply || reply->owner == XCB_WINDOW_NONE)
            return;
        m_Window = reply->owner;
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, m_Window, m_DirectSave, Atom("text/plain"), CHAR_BIT,
                            PlaceholderName.size(), PlaceholderName.data());
        xcb_flush(m_Connection);
    }

    QByteArray ReadProperty() const
    {
        constexpr uint32_t MaxWords = 4096;
        const auto reply = Owned(xcb_get_property_reply(
            m_Connection, xcb_get_property(m_Connection, 0, m_Window, m_DirectSave, XCB_ATOM_ANY, 0, MaxWords),
            nullptr));
        if (!reply)
            return {};
        const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
        return {text, static_cast<qsizetype>(qstrnlen(text, xcb_get_property_value_length(reply.get())))};
    }

    void Settle(DirectSaveAnswer answer)
    {
        if (!m_Waiting.isEmpty())
            m_Answer = answer;
        for (const xcb_selection_request_event_t& request : std::exchange(m_Waiting, {}))
            Reply(request, answer);
    }

    /// As Qt answers a request for data: the answer in the property asked for, of the type asked for.
    void Reply(const xcb_selection_request_event_t& request, DirectSaveAnswer answer) const
    {
        constexpr size_t EventSize = 32;

        const char code = static_cast<char>(answer);
        xcb_change_property(m_Connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property, request.target,
                            CHAR_BIT, 1, &code);
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        // Every event on the wire has the same size.
        std::array<char, EventSize> event{};
        static_assert(sizeof notify <= EventSize);
        std::memcpy(event.data(), &notify, sizeof notify);
        xcb_send_event(m_Connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.data());
        xcb_flush(m_Connection);
    }

    xcb_connection_t* m_Connection;
    QObject& m_Source;
    SaveIntoFolder m_Save;
    xcb_atom_t m_XdndSelection;
    xcb_atom_t m_DirectSave;
    xcb_window_t m_Window = XCB_WINDOW_NONE;
    QList<xcb_selection_request_event_t> m_Waiting;
    std::optional<DirectSaveAnswer> m_Answer;
};

} // namespace

void DragToFolder(QObject& source, const QPixmap& picture, SaveIntoFolder save)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;

    auto* drag = new QDrag(&source);
    drag->setMimeData(new DirectSaveData(x11->connection(), source, std::move(save)));
    drag->setPixmap(picture);
    drag->exec(Qt::CopyAction);
}

void AnswerDirectSave(QObject& source, const QByteArray& address, SaveIntoFolder save,
                      std::function<void(DirectSaveAnswer)> answer)
{
    const QUrl target = QUrl::fromEncoded(address);
    if (!target.isLocalFile())
        return answer(DirectSaveAnswer::Failed);

    // The file manager waits for the answer, and saving waits for what it saves. So saving runs from the event loop,
    // never inside the request, whose handling would stall.
    auto pending = std::make_shared<PendingAnswer>(std::move(answer));
    QTimer::singleShot(0, &source, [pending, save = std::move(save), folder = QFileInfo(target.path()).path()] {
        pending->Give(save(folder) ? DirectSaveAnswer::Saved : DirectSaveAnswer::Failed);
    });
}

} // namespace mirabo::platform
