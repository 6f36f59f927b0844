#include "platform/language/HunspellWordList.h"

#include "platform/language/Chars.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iconv.h>
#include <optional>

namespace tq {

namespace {

// The places a form may take.
enum Role : quint8 { alone = 1, compoundBegin = 2, compoundMiddle = 4, compoundEnd = 8 };

// One position of an affix condition: any character, or a bracketed set (maybe negated).
struct CondAtom {
    bool any = false;
    bool negate = false;
    QString chars;
    bool matches(QChar c) const { return any || (chars.contains(c) != negate); }
};

struct AffixRule {
    QString strip;
    QString add;
    std::vector<CondAtom> condition;
    QStringList cont; // the flags the affixed form carries
    bool deferred = false; // a prefix of letters: taken off the words looked up instead
};

struct AffixClass {
    bool prefix = false;
    bool cross = false;
    std::vector<AffixRule> rules;
};

std::vector<CondAtom> parseCondition(const QString& text)
{
    std::vector<CondAtom> atoms;
    if (text == QLatin1String("."))
        return atoms;
    for (qsizetype i = 0; i < text.size(); ++i) {
        CondAtom atom;
        if (text[i] == QLatin1Char('.')) {
            atom.any = true;
        } else if (text[i] == QLatin1Char('[')) {
            qsizetype j = i + 1;
            if (j < text.size() && text[j] == QLatin1Char('^')) {
                atom.negate = true;
                ++j;
            }
            while (j < text.size() && text[j] != QLatin1Char(']'))
                atom.chars += text[j++];
            i = j;
        } else {
            atom.chars = text[i];
        }
        atoms.push_back(std::move(atom));
    }
    return atoms;
}

bool conditionHolds(const AffixRule& rule, const QString& word, bool prefix)
{
    const auto n = qsizetype(rule.condition.size());
    if (word.size() < n || word.size() <= rule.strip.size())
        return false;
    if (prefix ? !word.startsWith(rule.strip) : !word.endsWith(rule.strip))
        return false;
    const qsizetype start = prefix ? 0 : word.size() - n;
    for (qsizetype i = 0; i < n; ++i) {
        if (!rule.condition[size_t(i)].matches(word[start + i]))
            return false;
    }
    return true;
}

QString apply(const AffixRule& rule, const QString& word, bool prefix)
{
    return prefix ? rule.add + word.mid(rule.strip.size()) : word.left(word.size() - rule.strip.size()) + rule.add;
}

enum class FlagMode { singleChar, charPair, number }; // FLAG (default or UTF-8), FLAG long, FLAG num

QStringList splitFlags(const QString& flags, FlagMode mode)
{
    QStringList out;
    if (mode == FlagMode::number) {
        for (const QString& f : flags.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << f.trimmed();
    } else if (mode == FlagMode::charPair) {
        for (qsizetype i = 0; i + 1 < flags.size(); i += 2)
            out << flags.mid(i, 2);
    } else {
        for (qsizetype i = 0; i < flags.size(); ++i) {
            const qsizetype len = (flags[i].isHighSurrogate() && i + 1 < flags.size()) ? 2 : 1;
            out << flags.mid(i, len);
            i += len - 1;
        }
    }
    return out;
}

// The character set a dictionary names on its SET line (ISO-8859-1 when it names none).
QByteArray declaredEncoding(const QByteArray& aff)
{
    for (const QByteArray& raw : aff.split('\n')) {
        QByteArray line = raw.trimmed();
        if (line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        if (line.startsWith("SET") && line.size() > 3 && (line[3] == ' ' || line[3] == '\t'))
            return line.mid(4).trimmed();
    }
    return QByteArrayLiteral("ISO8859-1");
}

// `bytes` in `encoding`, as text; nullopt when the encoding is unknown or the bytes are not in it.
std::optional<QString> decode(const QByteArray& bytes, QByteArray encoding)
{
    const QByteArray upper = encoding.toUpper();
    if (upper == "UTF-8" || upper == "UTF8") {
        QString text = QString::fromUtf8(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    if (upper.startsWith("MICROSOFT-"))
        encoding = encoding.mid(10); // "microsoft-cp1251"
    iconv_t cd = iconv_open("UTF-8", encoding.constData());
    if (cd == iconv_t(-1))
        return std::nullopt;
    QByteArray out(bytes.size() * 3 + 16, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* dst = out.data();
    size_t outLeft = size_t(out.size());
    const size_t done = iconv(cd, &in, &inLeft, &dst, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

std::optional<QStringList> readLines(const QString& path, const QByteArray& encoding)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto text = decode(f.readAll(), encoding);
    if (!text)
        return std::nullopt;
    return text->split(QLatin1Char('\n'));
}

qsizetype firstSpace(const QString& line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i].isSpace())
            return i;
    }
    return -1;
}

bool isContinuation(char c) { return (quint8(c) & 0xC0) == 0x80; }

// The form as the list keeps it: lower case, composed, without the letters the dictionary ignores.
QString folded(const QString& form, const QString& ignored)
{
    QString f = form.toLower();
    for (QChar c : ignored)
        f.remove(c);
    // Hangul spelled as conjoining letters (the Korean dictionary) is kept as syllables.
    if (std::any_of(f.cbegin(), f.cend(), [](QChar c) { return c.unicode() >= 0x1100 && c.unicode() <= 0x11FF; }))
        f = f.normalized(QString::NormalizationForm_C);
    return f;
}

// The flags that give a form its places, as the affix file names them.
struct CompoundFlags {
    QStringList any, begin, middle, end, only, permit, forbidden, needAffix;
    quint8 rolesOf(const QStringList& flags) const
    {
        const auto has = [&](const QStringList& which) {
            return std::any_of(flags.begin(), flags.end(), [&](const QString& f) { return which.contains(f); });
        };
        quint8 roles = has(only) ? 0 : alone;
        const bool everywhere = has(any);
        if (everywhere || has(begin))
            roles |= compoundBegin;
        if (everywhere || has(middle))
            roles |= compoundMiddle;
        if (everywhere || has(end))
            roles |= compoundEnd;
        return roles;
    }
};

// The places of a form made from one with `base` places by an affix whose form carries `cont`:
// a prefix keeps a compound's beginning and a suffix its end; inside a compound only affixes
// that permit it.
quint8 affixedRoles(quint8 base, const QStringList& cont, bool prefix, const CompoundFlags& cf)
{
    const quint8 own = cf.rolesOf(cont);
    const bool permit = std::any_of(cont.begin(), cont.end(), [&](const QString& f) { return cf.permit.contains(f); });
    quint8 roles = (base & alone) & own;
    roles |= own & quint8(compoundBegin | compoundMiddle | compoundEnd);
    const quint8 kept = quint8((prefix ? compoundBegin : compoundEnd) | (permit ? compoundBegin | compoundMiddle | compoundEnd : 0));
    roles |= base & kept;
    return roles;
}

} // namespace

HunspellWordList HunspellWordList::load(const QString& base, const std::atomic<bool>* stop)
{
    HunspellWordList list;
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    QFile affFile(base + QStringLiteral(".aff"));
    if (!affFile.open(QIODevice::ReadOnly))
        return list;
    const QByteArray affBytes = affFile.readAll();
    const QByteArray encoding = declaredEncoding(affBytes);
    const auto affText = decode(affBytes, encoding);
    if (!affText)
        return list;

    FlagMode mode = FlagMode::singleChar;
    QHash<QString, AffixClass> classes;
    QStringList aliases; // flag sets named by number (AF), from 1
    CompoundFlags cf;
    int compoundMax = 0;
    bool aliasHeader = false;
    bool ruleHeader = false;
    const auto flagsOf = [&](const QString& text) {
        if (!aliases.isEmpty()) {
            bool ok = false;
            const int n = text.toInt(&ok);
            return ok && n >= 1 && n <= aliases.size() ? splitFlags(aliases[n - 1], mode) : QStringList();
        }
        return splitFlags(text, mode);
    };
    for (const QString& raw : affText->split(QLatin1Char('\n'))) {
        const QStringList t = raw.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (t.size() < 2 || t[0].startsWith(QLatin1Char('#')))
            continue;
        const QString& key = t[0];
        if (key == QLatin1String("FLAG")) {
            if (t[1] == QLatin1String("long"))
                mode = FlagMode::charPair;
            else if (t[1] == QLatin1String("num"))
                mode = FlagMode::number;
            else if (t[1] == QLatin1String("UTF-8") || t[1] == QLatin1String("ASCII"))
                mode = FlagMode::singleChar;
            else
                return list; // a flag type the list cannot read
        } else if (key == QLatin1String("AF")) {
            if (aliasHeader)
                aliases << t[1];
            aliasHeader = true; // the first line holds their count
        } else if (key == QLatin1String("IGNORE")) {
            list.ignored_ = t[1];
        } else if (key == QLatin1String("COMPOUNDMIN")) {
            list.compoundMin_ = std::max(1, t[1].toInt());
        } else if (key == QLatin1String("COMPOUNDWORDMAX")) {
            compoundMax = t[1].toInt();
        } else if (key == QLatin1String("COMPOUNDFLAG")) {
            cf.any << t[1];
        } else if (key == QLatin1String("COMPOUNDBEGIN")) {
            cf.begin << t[1];
        } else if (key == QLatin1String("COMPOUNDMIDDLE")) {
            cf.middle << t[1];
        } else if (key == QLatin1String("COMPOUNDEND")) {
            cf.end << t[1];
        } else if (key == QLatin1String("ONLYINCOMPOUND")) {
            cf.only << t[1];
        } else if (key == QLatin1String("COMPOUNDPERMITFLAG")) {
            cf.permit << t[1];
        } else if (key == QLatin1String("FORBIDDENWORD")) {
            cf.forbidden << t[1];
        } else if (key == QLatin1String("NEEDAFFIX")) {
            cf.needAffix << t[1];
        } else if (key == QLatin1String("COMPOUNDRULE")) {
            // Rules name flags in parentheses or one by one: every flag a rule names may take
            // any place (a generous reading: it only spares words from being called typos).
            if (!ruleHeader) {
                ruleHeader = true; // the first line holds their count
                continue;
            }
            QString rule = t[1];
            rule.remove(QLatin1Char('*')).remove(QLatin1Char('?'));
            if (rule.contains(QLatin1Char('('))) {
                for (const QString& part : rule.split(QRegularExpression(QStringLiteral("[()]")), Qt::SkipEmptyParts))
                    cf.any << part;
            } else {
                cf.any << splitFlags(rule, mode);
            }
        } else if ((key == QLatin1String("PFX") || key == QLatin1String("SFX")) && t.size() >= 4) {
            const bool header = !classes.contains(t[1]);
            AffixClass& cls = classes[t[1]];
            if (header) {
                cls.prefix = key == QLatin1String("PFX");
                cls.cross = t[2] == QLatin1String("Y");
                continue;
            }
            AffixRule rule;
            rule.strip = t[2] == QLatin1String("0") ? QString() : t[2];
            const QString add = t[3].section(QLatin1Char('/'), 0, 0);
            rule.add = add == QLatin1String("0") ? QString() : add;
            if (t[3].contains(QLatin1Char('/')))
                rule.cont = flagsOf(t[3].section(QLatin1Char('/'), 1));
            rule.condition = parseCondition(t.size() > 4 ? t[4] : QStringLiteral("."));
            // Prefixes that add letters multiply the forms (with every suffix, in Arabic tens
            // of millions): they are taken off a word looked up rather than put on every stem.
            if (cls.prefix && std::any_of(rule.add.cbegin(), rule.add.cend(), [](QChar c) { return c.isLetter(); })) {
                rule.deferred = true;
                list.prefixes_.emplace_back(folded(rule.add, QString()).toUtf8(), folded(rule.strip, QString()).toUtf8());
            }
            cls.rules.push_back(std::move(rule));
        }
    }
    list.compoundMax_ = compoundMax > 0 ? std::min(compoundMax, 5) : 5;

    auto dic = readLines(base + QStringLiteral(".dic"), encoding);
    if (!dic || stopped())
        return list;

    // Every form, lower-cased, in UTF-8; sorted and merged below.
    std::string pool;
    std::vector<quint32> starts;
    std::vector<quint8> roles;
    // Beyond, the list costs more than it is worth (some 250 MB while it is built).
    constexpr std::size_t kMostForms = 7'000'000;
    constexpr std::size_t kMostBytes = 100'000'000;
    constexpr std::size_t kMostStemForms = 200'000;
    bool full = false;
    const auto add = [&](const QString& form, quint8 r) {
        full = full || starts.size() > kMostForms || pool.size() > kMostBytes;
        if (r == 0 || full)
            return;
        const QByteArray utf8 = folded(form, list.ignored_).toUtf8();
        if (utf8.isEmpty())
            return;
        starts.push_back(quint32(pool.size()));
        pool.append(utf8.constData(), size_t(utf8.size()));
        roles.push_back(r);
    };
    for (qsizetype n = 0; n < dic->size(); ++n) {
        if (full || ((n & 4095) == 0 && stopped()))
            return list;
        QString line = (*dic)[n].trimmed();
        (*dic)[n].clear();
        if (line.isEmpty() || (n == 0 && line.front().isDigit()))
            continue;
        // The word ends at its flags ("/", unless escaped) or at its morphological fields.
        qsizetype slash = -1;
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('/') && line[i - 1] != QLatin1Char('\\')) {
                slash = i;
                break;
            }
        }
        const qsizetype space = firstSpace(line, 0);
        if (space >= 0 && (slash < 0 || space < slash))
            slash = -1; // a slash in the morphological fields
        QString word = line.left(slash >= 0 ? slash : space >= 0 ? space : line.size());
        word.replace(QStringLiteral("\\/"), QStringLiteral("/"));
        QString flagText;
        if (slash >= 0) {
            const qsizetype end = firstSpace(line, slash);
            flagText = line.mid(slash + 1, end < 0 ? -1 : end - slash - 1);
        }
        const QStringList flags = flagsOf(flagText);
        const auto has = [&](const QStringList& which) {
            return std::any_of(flags.begin(), flags.end(), [&](const QString& f) { return which.contains(f); });
        };
        if (has(cf.forbidden))
            continue;
        const quint8 stemRoles = cf.rolesOf(flags);
        if (!has(cf.needAffix))
            add(word, stemRoles);

        std::vector<std::pair<QString, quint8>> crossSuffixed;
        for (const QString& f : flags) {
            auto it = classes.constFind(f);
            if (it == classes.constEnd() || it->prefix)
                continue;
            for (const AffixRule& r : it->rules) {
                if (!conditionHolds(r, word, false))
                    continue;
                const QString form = apply(r, word, false);
                const quint8 formRoles = affixedRoles(stemRoles, r.cont, false, cf);
                add(form, formRoles);
                if (it->cross)
                    crossSuffixed.emplace_back(form, formRoles);
                // A suffix may take a second one (the plural of a Spanish noun made from a verb,
                // Czech possessives, Danish definite forms): the twofold forms, as far as hunspell goes.
                for (const QString& g : r.cont) {
                    auto second = classes.constFind(g);
                    if (second == classes.constEnd() || second->prefix)
                        continue;
                    for (const AffixRule& r2 : second->rules) {
                        if (!conditionHolds(r2, form, false))
                            continue;
                        const QString twofold = apply(r2, form, false);
                        const quint8 twofoldRoles = affixedRoles(formRoles, r2.cont, false, cf);
                        add(twofold, twofoldRoles);
                        // One stem may give millions of them (Hungarian).
                        if (full || crossSuffixed.size() > kMostStemForms)
                            return list;
                        if (it->cross && second->cross)
                            crossSuffixed.emplace_back(twofold, twofoldRoles);
                    }
                }
            }
        }
        for (const QString& f : flags) {
            auto it = classes.constFind(f);
            if (it == classes.constEnd() || !it->prefix)
                continue;
            for (const AffixRule& r : it->rules) {
                if (r.deferred || !conditionHolds(r, word, true))
                    continue;
                add(apply(r, word, true), affixedRoles(stemRoles, r.cont, true, cf));
                if (!it->cross)
                    continue;
                for (const auto& [s, sRoles] : crossSuffixed) {
                    if (conditionHolds(r, s, true))
                        add(apply(r, s, true), affixedRoles(sRoles, r.cont, true, cf));
                }
            }
        }
    }
    dic.reset();
    if (full || stopped() || starts.empty())
        return list;

    const auto view = [&](quint32 i) {
        const std::size_t b = starts[i];
        const std::size_t e = i + 1 < starts.size() ? starts[i + 1] : pool.size();
        return std::string_view(pool).substr(b, e - b);
    };
    std::vector<quint32> order(starts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = quint32(i);
    std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) { return view(a) < view(b); });
    if (stopped())
        return list;

    std::size_t unique = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        unique += (i == 0 || view(order[i]) != view(order[i - 1])) ? 1 : 0;
    list.words_.reserve(qsizetype(pool.size()));
    list.offsets_.reserve(unique + 1);
    list.roles_.reserve(unique);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string_view w = view(order[i]);
        if (i > 0 && w == view(order[i - 1])) {
            list.roles_.back() |= roles[order[i]];
            continue;
        }
        list.offsets_.push_back(quint32(list.words_.size()));
        list.words_.append(w.data(), qsizetype(w.size()));
        list.roles_.push_back(roles[order[i]]);
    }
    list.offsets_.push_back(quint32(list.words_.size()));
    list.words_.squeeze();
    std::sort(list.prefixes_.begin(), list.prefixes_.end());
    list.prefixes_.erase(std::unique(list.prefixes_.begin(), list.prefixes_.end()), list.prefixes_.end());
    for (auto& [prefixAdd, prefixStrip] : list.prefixes_) {
        for (QChar c : list.ignored_) {
            const QByteArray u = QString(c).toUtf8();
            prefixAdd.replace(u, QByteArray());
            prefixStrip.replace(u, QByteArray());
        }
    }
    list.trusted_ = true;
    return list;
}

std::string_view HunspellWordList::at(std::size_t i) const
{
    return std::string_view(words_.constData() + offsets_[i], offsets_[i + 1] - offsets_[i]);
}

std::size_t HunspellWordList::lowerBound(std::string_view key) const
{
    std::size_t lo = 0, hi = size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (at(mid) < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

quint8 HunspellWordList::rolesOf(std::string_view key) const
{
    const std::size_t i = lowerBound(key);
    return i < size() && at(i) == key ? roles_[i] : 0;
}

bool HunspellWordList::anyStartingWith(std::string_view key, quint8 roles) const
{
    constexpr std::size_t kScan = 20000; // a prefix this common starts some word of each kind
    const std::size_t from = lowerBound(key);
    for (std::size_t i = from; i < size() && at(i).substr(0, key.size()) == key; ++i) {
        if ((roles_[i] & roles) || i - from >= kScan)
            return true;
    }
    return false;
}

bool HunspellWordList::continuesCompound(std::string_view rest, int parts) const
{
    if (anyStartingWith(rest, compoundMiddle | compoundEnd))
        return true;
    if (parts >= compoundMax_)
        return false;
    int letters = 0;
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (isContinuation(rest[i]))
            continue;
        if (++letters < compoundMin_)
            continue;
        if ((rolesOf(rest.substr(0, i)) & compoundMiddle) && continuesCompound(rest.substr(i), parts + 1))
            return true;
    }
    return false;
}

bool HunspellWordList::startsWordHere(std::string_view k) const
{
    if (anyStartingWith(k, alone | compoundBegin))
        return true;
    int letters = 0;
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (isContinuation(k[i]))
            continue;
        if (++letters < compoundMin_)
            continue;
        if ((rolesOf(k.substr(0, i)) & compoundBegin) && continuesCompound(k.substr(i), 2))
            return true;
    }
    return false;
}

bool HunspellWordList::startsWordAfterPrefixes(std::string_view k, int prefixes) const
{
    if (startsWordHere(k))
        return true;
    if (prefixes == 0)
        return false;
    for (const auto& [prefixAdd, prefixStrip] : prefixes_) {
        const std::string_view a(prefixAdd.constData(), std::size_t(prefixAdd.size()));
        if (a.substr(0, k.size()) == k)
            return true; // still typing the prefix
        if (k.size() <= a.size() || k.substr(0, a.size()) != a)
            continue;
        std::string rest(prefixStrip.constData(), std::size_t(prefixStrip.size()));
        rest.append(k.substr(a.size()));
        if (startsWordAfterPrefixes(rest, prefixes - 1))
            return true;
    }
    return false;
}

bool HunspellWordList::startsWord(const QString& partial) const
{
    const QByteArray key = folded(partial, ignored_).toUtf8();
    if (key.isEmpty() || !trusted_)
        return false;
    // Up to two prefixes, as in Arabic "وال" (and the).
    return startsWordAfterPrefixes(std::string_view(key.constData(), std::size_t(key.size())), 2);
}

} // namespace tq
