#pragma once
// A hunspell dictionary's word list: its affix file read (aliases, the SET line's encoding,
// compounding, twofold suffixes) and every form built within a budget, for the question
// whether a word starts with what the user typed.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace tq {

// Every form of a hunspell dictionary (its stems with their prefixes and suffixes applied),
// lower-cased, each with the places it may take: a word of its own, or the beginning, middle
// or end of a compound. Sorted for prefix look-ups and packed into a few buffers.
class HunspellWordList {
public:
    // `base` is the dictionary path without its extension (".dic" and ".aff" are added).
    // A missing, unreadable or not understood dictionary (flag type, encoding) gives a list
    // that is not trusted. Setting `stop` ends the reading early, with such a list.
    static HunspellWordList load(const QString& base, const std::atomic<bool>* stop = nullptr);

    bool isTrusted() const { return trusted_; }
    // Some word starts with `partial` (ignoring case), or it is the start of a compound: a
    // word that may begin one, maybe words that may stand in its middle, then the start of
    // a word that may go on or end it.
    bool startsWord(const QString& partial) const;
    std::size_t size() const { return roles_.size(); }
    // The memory the list holds, in bytes.
    std::size_t bytes() const { return words_.capacity() + offsets_.capacity() * sizeof(quint32) + roles_.capacity(); }

private:
    std::string_view at(std::size_t i) const;
    std::size_t lowerBound(std::string_view key) const;
    // The places of the form exactly `key` (0: none).
    quint8 rolesOf(std::string_view key) const;
    bool anyStartingWith(std::string_view key, quint8 roles) const;
    bool continuesCompound(std::string_view rest, int parts) const;
    bool startsWordHere(std::string_view key) const; // with no prefix taken off
    bool startsWordAfterPrefixes(std::string_view key, int prefixes) const;

    QByteArray words_;              // every form in UTF-8, back to back
    std::vector<quint32> offsets_;  // start of each form, plus the end
    std::vector<quint8> roles_;     // the places each form may take
    // The prefixes (and what each strips from a stem) that the forms were not given.
    std::vector<std::pair<QByteArray, QByteArray>> prefixes_;
    QString ignored_;               // letters the dictionary leaves out of its words
    int compoundMin_ = 3;           // the shortest part of a compound, in letters
    int compoundMax_ = 5;           // the most parts searched for
    bool trusted_ = false;
};

} // namespace tq
