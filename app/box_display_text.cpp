#include "app/box_display_text.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace stelvaro {
namespace {

constexpr QChar kEllipsis(0x2026);
constexpr QChar kZeroWidthSpace(0x200B);

// The nearest boundary between whole characters at or before `position` (or,
// with `forward`, at or after it). Only a few characters around it are looked
// at: no character spans more than that, and the text may be huge.
qsizetype CharacterBoundary(const QString& text, qsizetype position, bool forward) {
  constexpr qsizetype kReach = 32;
  const qsizetype from = std::max<qsizetype>(0, position - kReach);
  const qsizetype to = std::min(text.size(), position + kReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).sliced(from, to - from));
  finder.setPosition(position - from);
  if (finder.isAtBoundary()) return position;
  const qsizetype found = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
  return found < 0 ? position : from + found;
}

// Where a text longer than `limit` is cut: the end of the start that is kept,
// and the beginning of the end that is kept.
std::pair<qsizetype, qsizetype> ElisionCuts(const QString& text, qsizetype limit) {
  return {CharacterBoundary(text, limit / 2, false), CharacterBoundary(text, text.size() - (limit - limit / 2), true)};
}

}  // namespace

QString ElideMiddleForBox(const QString& text, qsizetype limit) {
  if (text.size() <= limit) return text;
  const auto [headEnd, tailStart] = ElisionCuts(text, limit);
  return text.first(headEnd) + kEllipsis + text.sliced(tailStart);
}

QString AllowBreaksInLongWords(const QString& text, qsizetype wordLimit) {
  if (wordLimit <= 0) return text;
  QString shown;
  shown.reserve(text.size() + text.size() / wordLimit);
  qsizetype run = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Before this character the line may break, unless it belongs to the one
    // before; a blank is a break opportunity of its own.
    const bool startsCharacter = !c.isLowSurrogate() && !c.isMark();
    if (run >= wordLimit && startsCharacter && !c.isSpace()) {
      shown += kZeroWidthSpace;
      run = 0;
    }
    shown += c;
    run = c.isSpace() ? 0 : run + (startsCharacter ? 1 : 0);
  }
  return shown;
}

QString BoxDisplayText(const QString& message) {
  if (message.size() <= kBoxTextLimit) return AllowBreaksInLongWords(message);
  // Start and end broken apart each on its own: the line after "…" is a full one.
  const auto [headEnd, tailStart] = ElisionCuts(message, kBoxTextLimit);
  return AllowBreaksInLongWords(message.first(headEnd)) + kEllipsis + AllowBreaksInLongWords(message.sliced(tailStart));
}

}  // namespace stelvaro
