#pragma once

// The words of the wing-list rows in the built-in language tables (German, English, French):
// the index words, the shift word and the class word.
namespace Texte {
inline constexpr const char16_t* WortKlasse[3] = {u"Klasse", u"Class", u"Classe"};
inline constexpr const char16_t* WortCI[3] = {u"CI", u"CI", u"IC"};
inline constexpr const char16_t* WortHI[3] = {u"HI", u"HI", u"IH"};
inline constexpr const char16_t* WortDV[3] = {u"DV", u"DS", u"DD"};
}  // namespace Texte
