// The installed applications offered by "Add App…", read from desktop entries.

#include "platform/desktop/DesktopEntry.h"
#include "platform/desktop/InstalledApps.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tq {

namespace {
void write(const QString& path, const QByteArray& body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\n" + body);
}
} // namespace

TEST(DesktopAppsTest, ListsVisibleApplicationsOnceEachWithTheirIds)
{
    QTemporaryDir home, system;
    write(home.filePath("org.example.Mail.desktop"), "Type=Application\nName=Mail (mine)\nIcon=mail\n");
    write(system.filePath("org.example.Mail.desktop"), "Type=Application\nName=Mail\n");
    write(system.filePath("kde/notes.desktop"), "Type=Application\nName=notes\nIcon=/opt/notes.png\n");
    write(system.filePath("hidden.desktop"), "Type=Application\nName=Hidden\nNoDisplay=true\n");
    write(system.filePath("gone.desktop"), "Type=Application\nName=Gone\nHidden=true\n");
    write(system.filePath("link.desktop"), "Type=Link\nName=Link\nURL=https://example.com\n");
    write(system.filePath("nameless.desktop"), "Type=Application\n");
    // A user's hidden copy hides the system entry of the same id.
    write(home.filePath("gone2.desktop"), "Type=Application\nName=Gone too\nHidden=true\n");
    write(system.filePath("gone2.desktop"), "Type=Application\nName=Gone too\n");

    const QList<DesktopApp> apps = desktopAppsIn({home.path(), system.path()});
    QStringList seen;
    for (const DesktopApp& a : apps)
        seen << a.id + "=" + a.name + "=" + a.icon;
    EXPECT_EQ(seen, (QStringList{"org.example.Mail=Mail (mine)=mail", "kde-notes=notes=/opt/notes.png"}));
}

TEST(DesktopAppsTest, NamesAreInTheInterfaceLanguageWhateverTheFormatsRegion)
{
    QTemporaryDir dir;
    write(dir.filePath("org.example.Files.desktop"),
          "Type=Application\nName=Files\nName[pt]=Ficheiros\nName[pt_BR]=Arquivos\nName[zh_CN]=文件\n"
          "Name[zh_TW]=檔案\nName[zh_HK]=檔案（香港）\nName[de]=Dateien\n");
    const struct {
        const char* interface;
        QLocale formats;
        const char* name;
    } rows[] = {
        {"pt-BR", QLocale(QLocale::Portuguese, QLocale::Portugal), "Arquivos"},
        {"zh-Hant", QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::HongKong), "檔案"},
        {"zh-Hans", QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::Singapore), "文件"},
        {"de", QLocale(QLocale::German, QLocale::Switzerland), "Dateien"},
        {"en", QLocale(QLocale::German, QLocale::Germany), "Files"},
        {"fr", QLocale(QLocale::French, QLocale::France), "Files"},
    };
    const QLocale before;
    for (const auto& r : rows) {
        QLocale::setDefault(r.formats);
        desktopentry::setNameLanguage(QString::fromLatin1(r.interface));
        const QList<DesktopApp> apps = desktopAppsIn({dir.path()});
        ASSERT_EQ(apps.size(), 1);
        EXPECT_EQ(apps[0].name, QString::fromUtf8(r.name)) << r.interface;
    }
    desktopentry::setNameLanguage(QString());
    QLocale::setDefault(before);
}

} // namespace tq
