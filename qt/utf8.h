#pragma once
// The window's texts are UTF-8; the toolkit's are QString. Every crossing
// goes through these two.

#include <QString>
#include <string>
#include <string_view>

namespace stelvaro {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace stelvaro
