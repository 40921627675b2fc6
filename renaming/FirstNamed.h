#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <iterator>

// A report over a long list names the first few of it and counts the rest, so a box over
// thousands of files stays on the screen: one line for each of the first `named` items
// (describe(item)), then moreText ("and %1 more.") with the number left, when any is.
template <typename Items, typename Describe>
QStringList FirstNamed(const Items& items, std::size_t named, Describe describe,
                       const QString& moreText) {
    QStringList lines;
    const std::size_t count = std::size(items);
    std::size_t i = 0;
    for (auto item = std::begin(items); i < count && i < named; ++item, ++i)
        lines << describe(*item);
    if (count > named)
        lines << moreText.arg(count - named);
    return lines;
}
