#pragma once

#include <QString>

#include <utility>
#include <vector>

// Names that have caught faults in renamers: blanks in runs and at the edges, a tab, several
// dots, a leading or trailing dot, no dot, letters outside ASCII (one that grows when
// upper-cased, one outside the 16-bit range), and the template's own markers inside a name.
namespace TrickyNames {

inline const QString kBlanks = QStringLiteral("  my   trip  .JPG");
inline const QString kBlanksOnly = QStringLiteral("   ");
inline const QString kTab = QStringLiteral("a\tb c.TXT");
inline const QString kSeveralDots = QStringLiteral("archive.tar.gz");
inline const QString kLeadingDot = QStringLiteral(".profile");
inline const QString kTrailingDot = QStringLiteral("name.");
inline const QString kNoDot = QStringLiteral("README");
inline const QString kGreek = QStringLiteral("Zoë Ωμέγα.TXT");
inline const QString kSharpS = QStringLiteral("Straße.txt");
inline const QString kDeseret = QStringLiteral("\U00010428x y.txt");
inline const QString kMarkers = QStringLiteral("a#b*c.txt");
inline const QString kEmpty;

inline const std::vector<std::pair<const char*, QString>> kCatalogue = {
    {"blanks", kBlanks},
    {"blanks-only", kBlanksOnly},
    {"tab", kTab},
    {"several-dots", kSeveralDots},
    {"leading-dot", kLeadingDot},
    {"trailing-dot", kTrailingDot},
    {"no-dot", kNoDot},
    {"greek", kGreek},
    {"sharp-s", kSharpS},
    {"deseret", kDeseret},
    {"markers", kMarkers},
    {"empty", kEmpty},
};

} // namespace TrickyNames
