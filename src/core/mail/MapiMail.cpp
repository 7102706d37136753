// Simple MAPI, as every Windows mail program that registers itself for it offers: MAPI32.DLL is
// loaded at run time on first use, so that a machine without a mail program still runs the
// calculator. Only the few declarations used here are written out, after the published
// interface.
#include "core/mail/MailProgram.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibrary>
#include <QSettings>
#include <cstdint>
#include <vector>

namespace quorra {

namespace {

#if defined(_M_IX86) || defined(__i386__)
#define QUORRA_MAPI_CALL __stdcall
#else
#define QUORRA_MAPI_CALL
#endif

using MapiUlong = std::uint32_t; // ULONG: 32 bits on every Windows
using MapiHandle = std::uintptr_t;

struct MapiRecipDesc {
    MapiUlong ulReserved;
    MapiUlong ulRecipClass;
    char* lpszName;
    char* lpszAddress;
    MapiUlong ulEIDSize;
    void* lpEntryID;
};

struct MapiFileDesc {
    MapiUlong ulReserved;
    MapiUlong flFlags;
    MapiUlong nPosition;
    char* lpszPathName;
    char* lpszFileName;
    void* lpFileType;
};

struct MapiMessage {
    MapiUlong ulReserved;
    char* lpszSubject;
    char* lpszNoteText;
    char* lpszMessageType;
    char* lpszDateReceived;
    char* lpszConversationID;
    MapiUlong flFlags;
    MapiRecipDesc* lpOriginator;
    MapiUlong nRecipCount;
    MapiRecipDesc* lpRecips;
    MapiUlong nFileCount;
    MapiFileDesc* lpFiles;
};

using MapiLogonFunction = MapiUlong(QUORRA_MAPI_CALL*)(MapiHandle uiParam, char* profileName,
                                                       char* password, MapiUlong flags,
                                                       MapiUlong reserved, MapiHandle* session);
using MapiSendMailFunction = MapiUlong(QUORRA_MAPI_CALL*)(MapiHandle session, MapiHandle uiParam,
                                                          MapiMessage* message, MapiUlong flags,
                                                          MapiUlong reserved);
using MapiLogoffFunction = MapiUlong(QUORRA_MAPI_CALL*)(MapiHandle session, MapiHandle uiParam,
                                                        MapiUlong flags, MapiUlong reserved);

constexpr MapiUlong kSuccess = 0;
constexpr MapiUlong kFailure = 1;
constexpr MapiUlong kLogonUi = 0x1;
constexpr MapiUlong kNewSession = 0x2;
constexpr MapiUlong kDialog = 0x8;
constexpr MapiUlong kNoPosition = 0xFFFFFFFF;

// The library when the system registers Simple MAPI and it loads; null otherwise, and then
// every call below answers failure.
QLibrary* LoadMapi() {
    static QLibrary* const library = []() -> QLibrary* {
        const QSettings registry(
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows Messaging Subsystem"),
            QSettings::NativeFormat);
        if (registry.value(QStringLiteral("MAPI")).toString() != QLatin1String("1"))
            return nullptr;
        // Kept loaded until the program ends.
        auto* mapi = new QLibrary(QStringLiteral("MAPI32"));
        if (!mapi->load()) {
            delete mapi;
            return nullptr;
        }
        return mapi;
    }();
    return library;
}

template <typename Function> Function Resolve(const char* name) {
    QLibrary* mapi = LoadMapi();
    return mapi ? reinterpret_cast<Function>(mapi->resolve(name)) : nullptr;
}

MapiUlong MapiLogon(MapiHandle owner, MapiHandle* session) {
    static const auto logon = Resolve<MapiLogonFunction>("MAPILogon");
    char empty[] = "";
    return logon ? logon(owner, empty, empty, kLogonUi | kNewSession, 0, session) : kFailure;
}

MapiUlong MapiSendMail(MapiHandle session, MapiHandle owner, MapiMessage& message) {
    static const auto sendMail = Resolve<MapiSendMailFunction>("MAPISendMail");
    return sendMail ? sendMail(session, owner, &message, kDialog, 0) : kFailure;
}

MapiUlong MapiLogoff(MapiHandle session, MapiHandle owner) {
    static const auto logoff = Resolve<MapiLogoffFunction>("MAPILogoff");
    return logoff ? logoff(session, owner, 0, 0) : kFailure;
}

// The texts of a message in the system's code page, kept alive while the message is sent.
struct MessageTexts {
    QByteArray subject;
    QByteArray body;
    std::vector<QByteArray> paths;
    std::vector<QByteArray> names;
};

} // namespace

// The compose window of Simple MAPI is modal for the owner window, which keeps the calculator's
// commands out of reach until it closes.
bool ComposeMail(const MailMessage& message, quintptr ownerWindow) {
    const auto owner = static_cast<MapiHandle>(ownerWindow);
    MapiHandle session = 0;
    if (MapiLogon(owner, &session) != kSuccess)
        return false;

    MessageTexts texts{message.subject.toLocal8Bit(), message.body.toLocal8Bit(), {}, {}};
    for (const QString& path : message.attachments) {
        texts.paths.push_back(path.toLocal8Bit());
        texts.names.push_back(QFileInfo(path).fileName().toLocal8Bit());
    }
    std::vector<MapiFileDesc> files(message.attachments.size());
    for (size_t i = 0; i < files.size(); ++i)
        files[i] = {0, 0, kNoPosition, texts.paths[i].data(), texts.names[i].data(), nullptr};
    MapiMessage mapiMessage{};
    mapiMessage.lpszSubject = texts.subject.data();
    mapiMessage.lpszNoteText = texts.body.data();
    mapiMessage.nFileCount = static_cast<MapiUlong>(files.size());
    mapiMessage.lpFiles = files.empty() ? nullptr : files.data();

    // The result is the mail program's business: it tells the user itself why a message was not
    // sent, and a message the user cancels is no failure.
    MapiSendMail(session, owner, mapiMessage);
    MapiLogoff(session, owner);
    return true;
}

} // namespace quorra
