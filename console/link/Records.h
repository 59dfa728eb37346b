#pragma once

#include "console/link/CardMessage.h"

// The payloads of the card's data records.
namespace mirabo {

/// Nothing for an unknown type, or for a payload that cannot be used.
std::optional<CardMessage> ParseRecord(RecordType type, const QByteArray& payload);

/// "123" or "123|004". Any other length reads as zero for both numbers.
CounterReading ParseCounterMessage(const QString& text);

/// "time,index size[,tape state[,machine,video]]"
std::optional<TapeSummary> ParseStatusLine(const QString& text);

/// The decimal number that the text starts with, after any blanks.
std::optional<double> LeadingNumber(const QString& text);

/// The leading number, rounded and limited to an int; 0 when there is none.
int NumericValue(const QString& text);

/// "C64/PAL" for (0, 0), and question marks for numbers that name no machine.
QString MachineVideoName(int machine, int video);

} // namespace mirabo
