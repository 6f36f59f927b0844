#include "platform/language/SpellChecker.h"

#include "platform/language/Chars.h"
#include "platform/system/Log.h"
#include "platform/x11/DisplayLoss.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <QRegularExpression>

#include <algorithm>
#include <enchant.h>
#include <malloc.h>
#include <mutex>
#include <thread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tq {

// ---- Enchant

namespace {

// Straight apostrophes, as the dictionaries spell them, and without quote marks around.
QString normalised(const QString& word)
{
    QString w = word;
    w.replace(QChar(chars::kCurlyApostrophe), QLatin1Char('\''));
    qsizetype b = 0, e = w.size();
    while (b < e && w[b] == QLatin1Char('\''))
        ++b;
    while (e > b && w[e - 1] == QLatin1Char('\''))
        --e;
    return w.mid(b, e - b);
}

// The script a language's dictionary is written in.
QChar::Script scriptOf(const QString& language)
{
    static const QHash<QString, QChar::Script> scripts = {
        {"ru", QChar::Script_Cyrillic}, {"uk", QChar::Script_Cyrillic}, {"be", QChar::Script_Cyrillic},
        {"bg", QChar::Script_Cyrillic}, {"sr", QChar::Script_Cyrillic}, {"mk", QChar::Script_Cyrillic},
        {"kk", QChar::Script_Cyrillic}, {"mn", QChar::Script_Cyrillic}, {"el", QChar::Script_Greek},
        {"he", QChar::Script_Hebrew},   {"yi", QChar::Script_Hebrew},   {"ar", QChar::Script_Arabic},
        {"fa", QChar::Script_Arabic},   {"ur", QChar::Script_Arabic},   {"hi", QChar::Script_Devanagari},
        {"mr", QChar::Script_Devanagari}, {"ne", QChar::Script_Devanagari}, {"bn", QChar::Script_Bengali},
        {"gu", QChar::Script_Gujarati}, {"pa", QChar::Script_Gurmukhi}, {"ta", QChar::Script_Tamil},
        {"te", QChar::Script_Telugu},   {"kn", QChar::Script_Kannada},  {"ml", QChar::Script_Malayalam},
        {"si", QChar::Script_Sinhala},  {"th", QChar::Script_Thai},     {"lo", QChar::Script_Lao},
        {"bo", QChar::Script_Tibetan},  {"dz", QChar::Script_Tibetan},  {"ko", QChar::Script_Hangul},
        {"hy", QChar::Script_Armenian}, {"ka", QChar::Script_Georgian},
    };
    return scripts.value(language, QChar::Script_Latin);
}

// A dictionary judges words whose letters are all of its script.
bool inScript(const QString& word, QChar::Script script)
{
    for (char32_t c : word.toUcs4()) {
        if (!QChar::isLetter(c))
            continue;
        if (QChar::script(c) != script)
            return false;
    }
    return true;
}

QString findDictionary(const QString& language)
{
    QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    for (const QString& dir : dirs) {
        for (const char* sub : {"/hunspell/", "/myspell/", "/myspell/dicts/"}) {
            const QString base = dir + QLatin1String(sub) + language;
            if (QFileInfo::exists(base + QStringLiteral(".dic")))
                return base;
        }
    }
    return {};
}

// "de_DE.UTF-8", "pt-BR", "zh-Hans", "sr@latin" → "de_DE", "pt_BR", "zh", "sr"; empty for C and POSIX.
QString normalisedTag(const QString& tag)
{
    QString t = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    t.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = t.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts[0] == QLatin1String("C") || parts[0] == QLatin1String("POSIX"))
        return {};
    static const QHash<QString, QString> aliases = {{"fil", "tl"}, {"iw", "he"}, {"in", "id"}, {"no", "nb"}};
    const QString language = aliases.value(parts[0].toLower(), parts[0].toLower());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2 || (parts[i].size() == 3 && parts[i][0].isDigit()))
            return language + QLatin1Char('_') + parts[i].toUpper();
    }
    return language;
}

// Words that tell a text's language: its last runs of letters, two letters or more.
QStringList languageWords(const QString& text)
{
    constexpr qsizetype kTail = 400;
    constexpr qsizetype kWords = 30;
    const bool cut = text.size() > kTail;
    const QString tail = cut ? text.right(kTail) : text;
    QStringList words;
    QString run;
    const auto endRun = [&] {
        const QString w = normalised(run);
        if (w.size() >= 2)
            words << w;
        run.clear();
    };
    for (char32_t c : tail.toUcs4()) {
        if (QChar::isLetter(c) || QChar::isMark(c) || chars::isApostrophe(c))
            run += QString::fromUcs4(&c, 1);
        else
            endRun();
    }
    endRun();
    if (cut && !words.isEmpty() && !tail.isEmpty() && QChar::isLetter(tail.front().unicode()))
        words.removeFirst(); // the cut may have split it
    return words.size() > kWords ? words.mid(words.size() - kWords) : words;
}

} // namespace

QString EnchantSpellChecker::matchDictionary(const QString& language, const QStringList& available)
{
    const QString tag = normalisedTag(language);
    if (tag.isEmpty())
        return {};
    const QString lang = tag.section(QLatin1Char('_'), 0, 0);
    // Where the language's own name is not its main territory.
    static const QHash<QString, QString> territories = {
        {"en", "US"}, {"sv", "SE"}, {"da", "DK"}, {"el", "GR"}, {"cs", "CZ"}, {"uk", "UA"}, {"he", "IL"},
        {"ko", "KR"}, {"vi", "VN"}, {"nb", "NO"}, {"nn", "NO"}, {"hi", "IN"}, {"bn", "BD"}, {"gu", "IN"},
        {"te", "IN"}, {"ml", "IN"}, {"ta", "IN"}, {"sw", "TZ"}, {"ca", "ES"}, {"et", "EE"}, {"sl", "SI"},
        {"fa", "IR"}, {"ur", "PK"}, {"ms", "MY"}, {"sr", "RS"}, {"tl", "PH"}, {"be", "BY"}, {"kk", "KZ"},
        {"ar", "SA"}, {"ja", "JP"}, {"zh", "CN"},
    };
    QStringList candidates{tag, lang + QLatin1Char('_') + territories.value(lang, lang.toUpper()), lang};
    QStringList others;
    for (const QString& a : available) {
        if (a.startsWith(lang + QLatin1Char('_')))
            others << a;
    }
    others.sort();
    candidates << others;
    for (const QString& c : candidates) {
        if (available.contains(c))
            return c;
    }
    return {};
}

QString EnchantSpellChecker::layoutLanguage(const QString& layout)
{
    static const QHash<QString, QString> languages = {
        {"us", "en_US"}, {"gb", "en_GB"}, {"ie", "en_IE"}, {"za", "en_ZA"}, {"au", "en_AU"}, {"de", "de_DE"},
        {"at", "de_AT"}, {"ch", "de_CH"}, {"fr", "fr_FR"}, {"be", "fr_BE"}, {"ca", "fr_CA"}, {"es", "es_ES"},
        {"latam", "es"}, {"pt", "pt_PT"}, {"br", "pt_BR"}, {"it", "it_IT"}, {"nl", "nl_NL"}, {"se", "sv_SE"},
        {"no", "nb_NO"}, {"dk", "da_DK"}, {"fi", "fi_FI"}, {"is", "is_IS"}, {"pl", "pl_PL"}, {"cz", "cs_CZ"},
        {"sk", "sk_SK"}, {"hu", "hu_HU"}, {"ro", "ro_RO"}, {"hr", "hr_HR"}, {"si", "sl_SI"}, {"rs", "sr_RS"},
        {"ru", "ru_RU"}, {"ua", "uk_UA"}, {"by", "be_BY"}, {"bg", "bg_BG"}, {"gr", "el_GR"}, {"tr", "tr_TR"},
        {"il", "he_IL"}, {"ara", "ar"}, {"ir", "fa_IR"}, {"pk", "ur_PK"}, {"in", "hi_IN"}, {"bd", "bn_BD"},
        {"th", "th_TH"}, {"vn", "vi_VN"}, {"kr", "ko_KR"}, {"jp", "ja_JP"}, {"cn", "zh_CN"}, {"id", "id_ID"},
        {"my", "ms_MY"}, {"ph", "tl_PH"}, {"ke", "sw_KE"}, {"tz", "sw_TZ"}, {"lt", "lt_LT"}, {"lv", "lv_LV"},
        {"ee", "et_EE"}, {"epo", "eo"},
    };
    return languages.value(layout.section(QLatin1Char('('), 0, 0).trimmed().toLower());
}

namespace {

// The layouts of the X server's keyboard ("us,de"), from its rules names on the root window.
QStringList keyboardLayouts()
{
    Display* display = openXDisplay(nullptr);
    if (!display)
        return {};
    QStringList layouts;
    const Atom names = XInternAtom(display, "_XKB_RULES_NAMES", True);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (names != None
        && XGetWindowProperty(display, DefaultRootWindow(display), names, 0, 1024, False, XA_STRING, &type, &format,
                              &count, &after, &data) == Success
        && data && format == 8) {
        // rules, model, layout, variant, options: NUL-separated.
        const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count)).split('\0');
        if (fields.size() > 2)
            layouts = QString::fromLatin1(fields[2]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return layouts;
}

} // namespace

QStringList EnchantSpellChecker::sessionLanguages()
{
    QStringList out;
    for (const QString& l : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        out << l;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            out << value;
    }
    for (const QString& layout : keyboardLayouts()) {
        const QString language = layoutLanguage(layout);
        if (!language.isEmpty())
            out << language;
    }
    out.removeDuplicates();
    if (std::none_of(out.begin(), out.end(), [](const QString& l) { return !normalisedTag(l).isEmpty(); }))
        out << QStringLiteral("en_US");
    return out;
}

struct EnchantSpellChecker::Impl {
    struct WordListBuild {
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        HunspellWordList words; // written by the worker before `done`
    };
    struct Dictionary {
        QString tag;      // the dictionary's own tag ("de_DE")
        QString language; // "de"
        QChar::Script script = QChar::Script_Latin;
        EnchantDict* dict = nullptr;
        QString base; // the hunspell files, without their extension
        // Built on a worker on first use (it takes up to seconds and tens of megabytes).
        std::shared_ptr<WordListBuild> words;
    };
    EnchantBroker* broker = nullptr;
    bool wordListsWanted = true;
    std::thread opener;
    std::atomic<bool> opened{false}; // the opener has asked Enchant for every dictionary
    std::vector<EnchantDict*> openedDicts;
    bool adopted = false;            // and they are in `dicts`
    std::mutex whenOpenedMutex;
    std::function<void()> whenOpened; // called on the main thread once they are open
    // Every worker started, joined once it has finished (at once) or when the checker ends
    // (it stops early then).
    std::vector<std::pair<std::thread, std::shared_ptr<WordListBuild>>> workers;
    QStringList available;
    std::vector<Dictionary> dicts;
    QString lastText;
    QString lastLanguage;
    // Which dictionaries know a word, one bit each in their order; asked again for the same
    // words as the text before the caret grows.
    QHash<QString, QBitArray> known;

    bool check(const Dictionary& dict, const QString& word) const
    {
        const QByteArray utf8 = word.toUtf8();
        return enchant_dict_check(dict.dict, utf8.constData(), utf8.size()) == 0;
    }

    const QBitArray& knownBy(const QString& word)
    {
        auto it = known.constFind(word);
        if (it != known.cend())
            return *it;
        if (known.size() >= 4096)
            known.clear();
        QBitArray bits(qsizetype(dicts.size()));
        for (std::size_t i = 0; i < dicts.size(); ++i)
            bits.setBit(qsizetype(i), inScript(word, dicts[i].script) && check(dicts[i], word));
        return *known.insert(word, bits);
    }

    Dictionary* find(const QString& tag)
    {
        for (Dictionary& dict : dicts) {
            if (tag.isEmpty() || dict.tag == tag)
                return &dict;
        }
        return nullptr;
    }

    // The dictionary's word list once built; starts building it when it is not.
    const HunspellWordList* wordList(Dictionary& dict)
    {
        if (!wordListsWanted)
            return nullptr;
        if (!dict.words) {
            joinFinished();
            auto build = std::make_shared<WordListBuild>();
            dict.words = build;
            workers.emplace_back(std::thread([build, base = dict.base] {
                build->words = HunspellWordList::load(base, &build->stop);
                malloc_trim(0); // the reading's peak goes back to the system
                build->done.store(true, std::memory_order_release);
            }), build);
        }
        return dict.words->done.load(std::memory_order_acquire) ? &dict.words->words : nullptr;
    }

    // Opening the dictionaries takes Enchant up to a second and tens of megabytes for some
    // languages: done on a worker on first use. False until they are open.
    bool ready()
    {
        if (adopted)
            return true;
        if (!broker || dicts.empty())
            return false;
        if (!opener.joinable() && !opened) {
            std::vector<QByteArray> names;
            for (const Dictionary& dict : dicts)
                names.push_back(dict.tag.toUtf8());
            opener = std::thread([this, names] {
                std::vector<EnchantDict*> out;
                for (const QByteArray& name : names)
                    out.push_back(enchant_broker_request_dict(broker, name.constData()));
                openedDicts = std::move(out);
                opened.store(true, std::memory_order_release);
                tellOpened();
            });
            return false;
        }
        if (!opened.load(std::memory_order_acquire))
            return false;
        adopt();
        return true;
    }

    void tellOpened()
    {
        std::function<void()> told;
        {
            std::lock_guard lock(whenOpenedMutex);
            told = std::move(whenOpened);
            whenOpened = nullptr;
        }
        if (told && QCoreApplication::instance())
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(told), Qt::QueuedConnection);
    }

    void waitUntilOpened()
    {
        if (adopted)
            return;
        if (!opener.joinable() && !opened)
            ready();
        if (opener.joinable())
            opener.join();
        adopt();
    }

    void adopt()
    {
        if (adopted || !opened.load(std::memory_order_acquire))
            return;
        if (opener.joinable())
            opener.join();
        for (std::size_t i = 0; i < dicts.size() && i < openedDicts.size(); ++i)
            dicts[i].dict = openedDicts[i];
        openedDicts.clear();
        std::erase_if(dicts, [](const Dictionary& dict) { return dict.dict == nullptr; });
        adopted = true;
        log::info(QStringLiteral("spelling: dictionaries open"));
        lastText.clear();
        known.clear();
    }

    void joinFinished()
    {
        for (auto it = workers.begin(); it != workers.end();) {
            if (it->second->done.load(std::memory_order_acquire)) {
                if (it->first.joinable())
                    it->first.join();
                it = workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    void add(const QString& language)
    {
        if (!broker)
            return;
        const QString tag = matchDictionary(language, available);
        const QString lang = tag.section(QLatin1Char('_'), 0, 0);
        if (tag.isEmpty() || std::any_of(dicts.begin(), dicts.end(), [&](const Dictionary& d) { return d.language == lang; }))
            return;
        EnchantDict* dict = nullptr;
        if (opener.joinable() || opened) {
            // Added after the dictionaries were opened: opened here (only ever at start).
            waitUntilOpened();
            const QByteArray name = tag.toUtf8();
            dict = enchant_broker_request_dict(broker, name.constData());
            if (!dict)
                return;
        }
        Dictionary entry;
        entry.tag = tag;
        entry.language = lang;
        entry.script = scriptOf(lang);
        entry.dict = dict;
        entry.base = findDictionary(tag);
        dicts.push_back(std::move(entry));
        lastText.clear();
        known.clear();
    }
};

EnchantSpellChecker::EnchantSpellChecker(const QStringList& languages) : d(std::make_unique<Impl>())
{
    d->broker = enchant_broker_init();
    if (!d->broker) {
        log::warning(QStringLiteral("Spelling is unavailable: the Enchant library did not start."));
        return;
    }
    enchant_broker_set_ordering(d->broker, "*", "hunspell");
    enchant_broker_list_dicts(
        d->broker,
        [](const char* tag, const char*, const char*, const char*, void* data) {
            static_cast<QStringList*>(data)->append(QString::fromUtf8(tag));
        },
        &d->available);
    for (const QString& language : languages)
        d->add(language);
    if (d->dicts.empty())
        log::warning(QStringLiteral("Spelling is unavailable: there is no dictionary for %1.").arg(languages.join(QStringLiteral(", "))));
    else
        log::info(QStringLiteral("spelling: dictionaries %1").arg(dictionaries().join(QLatin1Char(' '))));
}

EnchantSpellChecker::~EnchantSpellChecker()
{
    for (auto& [thread, build] : d->workers) {
        build->stop = true;
        if (thread.joinable())
            thread.join();
    }
    if (d->opener.joinable())
        d->opener.join();
    d->adopt();
    if (d->broker) {
        for (const auto& dict : d->dicts) {
            if (dict.dict)
                enchant_broker_free_dict(d->broker, dict.dict);
        }
        enchant_broker_free(d->broker);
    }
}

void EnchantSpellChecker::addLanguage(const QString& tag)
{
    const std::size_t before = d->dicts.size();
    d->add(tag);
    if (d->dicts.size() != before)
        log::info(QStringLiteral("spelling: dictionaries %1").arg(dictionaries().join(QLatin1Char(' '))));
}

bool EnchantSpellChecker::isAvailable() const { return !d->dicts.empty(); }

QStringList EnchantSpellChecker::dictionaries() const
{
    QStringList tags;
    for (const auto& dict : d->dicts)
        tags << dict.tag;
    return tags;
}

bool EnchantSpellChecker::isMisspelled(const QString& word)
{
    const QString w = normalised(word);
    if (w.isEmpty() || !d->ready())
        return false;
    if (d->knownBy(w).count(true) > 0)
        return false;
    return std::any_of(d->dicts.begin(), d->dicts.end(), [&](const auto& dict) { return inScript(w, dict.script); });
}

QString EnchantSpellChecker::languageOf(const QString& text)
{
    if (!d->ready())
        return {};
    if (text == d->lastText && !text.isEmpty())
        return d->lastLanguage;
    const QStringList words = languageWords(text);
    QString language;
    if (!d->dicts.empty() && !words.isEmpty()) {
        // The dictionary that knows the most of the words, the writer's first on a tie; it must
        // know at least half of them. A lone word no dictionary knows is taken as the first's.
        qsizetype best = -1;
        int bestKnown = 0;
        for (std::size_t i = 0; i < d->dicts.size(); ++i) {
            int known = 0;
            for (const QString& w : words)
                known += d->knownBy(w).testBit(qsizetype(i)) ? 1 : 0;
            if (known > bestKnown) {
                bestKnown = known;
                best = qsizetype(i);
            }
        }
        if (best >= 0 && bestKnown * 2 >= words.size())
            language = d->dicts[std::size_t(best)].tag;
        else if (best < 0 && words.size() == 1 && inScript(words[0], d->dicts.front().script))
            language = d->dicts.front().tag;
    }
    d->lastText = text;
    d->lastLanguage = language;
    return language;
}

QString EnchantSpellChecker::correction(const QString& word, const QString& language)
{
    const QString w = normalised(word);
    const Impl::Dictionary* dict = d->ready() ? d->find(language) : nullptr;
    if (!dict || w.isEmpty() || !inScript(w, dict->script))
        return {};
    const QByteArray utf8 = w.toUtf8();
    size_t count = 0;
    char** suggestions = enchant_dict_suggest(dict->dict, utf8.constData(), utf8.size(), &count);
    QString best;
    if (suggestions && count > 0)
        best = QString::fromUtf8(suggestions[0]);
    if (suggestions)
        enchant_dict_free_string_list(dict->dict, suggestions);
    // Keep the writer's own apostrophe.
    if (word.contains(QChar(chars::kCurlyApostrophe)))
        best.replace(QLatin1Char('\''), QChar(chars::kCurlyApostrophe));
    return best;
}

std::optional<bool> EnchantSpellChecker::startsWord(const QString& partial, const QString& language)
{
    Impl::Dictionary* dict = d->find(language);
    if (!dict)
        return std::nullopt;
    const HunspellWordList* words = d->wordList(*dict);
    if (!words || !words->isTrusted())
        return std::nullopt;
    QString p = partial;
    p.replace(QChar(chars::kCurlyApostrophe), QLatin1Char('\''));
    return words->startsWord(p);
}

void EnchantSpellChecker::setWordListsWanted(bool wanted)
{
    if (wanted == d->wordListsWanted)
        return;
    d->wordListsWanted = wanted;
    if (wanted)
        return;
    bool freed = false;
    for (auto& dict : d->dicts) {
        if (!dict.words)
            continue;
        dict.words->stop = true; // a build still running ends early and frees its own
        freed = freed || dict.words->done;
        dict.words.reset();
    }
    d->joinFinished();
    if (freed)
        malloc_trim(0);
}

void EnchantSpellChecker::open(std::function<void()> opened)
{
    {
        std::lock_guard lock(d->whenOpenedMutex);
        d->whenOpened = std::move(opened);
    }
    if (d->ready() || d->opened.load(std::memory_order_acquire))
        d->tellOpened(); // open already: the opener will not tell
}

void EnchantSpellChecker::waitForDictionaries() { d->waitUntilOpened(); }

bool EnchantSpellChecker::waitForWordList(const QString& language)
{
    d->waitUntilOpened();
    Impl::Dictionary* dict = d->find(language);
    if (!dict || !d->wordListsWanted)
        return false;
    d->wordList(*dict);
    for (auto& [thread, build] : d->workers) {
        if (build == dict->words && thread.joinable())
            thread.join();
    }
    d->joinFinished();
    const HunspellWordList* words = d->wordList(*dict);
    return words && words->isTrusted();
}

QStringList EnchantSpellChecker::wordLists() const
{
    QStringList tags;
    for (const auto& dict : d->dicts) {
        if (dict.words)
            tags << dict.tag;
    }
    return tags;
}

} // namespace tq
