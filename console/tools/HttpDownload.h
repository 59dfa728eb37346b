#pragma once

#include <QString>

#include <functional>

namespace mirabo {

class EventPump;

constexpr int DownloadComplete = 0;
constexpr int DownloadBroken = -1;

/// Fetches a file in ranged pieces while the event loop runs. Updates carry no signature, so it speaks only HTTPS,
/// to servers whose certificate it can verify.
///
/// Returns DownloadComplete, the status 403 or 404, a status below 300 that is not 206, or else DownloadBroken.
/// After any but the first, the local file may hold the first pieces and must not be used.
int HttpDownloadFile(const QString& url, const QString& localPath, const EventPump& pump,
                     const std::function<void(int percent)>& showProgress = {});

} // namespace mirabo
