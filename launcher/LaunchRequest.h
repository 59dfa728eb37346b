#pragma once

#include <QByteArray>
#include <QStringList>

namespace mirabo {

/// The arguments as the one command line that the console expects, in UTF-16LE. Files are named by their absolute
/// paths, since the console has a working folder of its own. That line quotes blanks but has no way to carry a double
/// quote: an argument or a path that holds one is a NumberedError, since the console would read other arguments.
QByteArray BuildLaunchRequest(const QStringList& arguments);

} // namespace mirabo
