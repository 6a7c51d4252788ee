// The texts of the reading core and of the layout tables, UTF-8 in a
// std::string_view, as the controls show them.
#pragma once

#include <QString>

#include <string_view>

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
