#include "RealProgram.h"

#include "platform/x11/OverlayWindow.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest/QTest>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <cstdlib>

namespace tq::realprogram {

namespace {

const char* const kFirefoxPrefs = R"(user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("network.proxy.no_proxies_on", "127.0.0.1");
user_pref("network.dns.disablePrefetch", true);
user_pref("network.captive-portal-service.enabled", false);
user_pref("network.connectivity-service.enabled", false);
user_pref("app.update.auto", false);
user_pref("app.normandy.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.safebrowsing.malware.enabled", false);
user_pref("browser.safebrowsing.phishing.enabled", false);
user_pref("browser.safebrowsing.downloads.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.healthreport.uploadEnabled", false);
user_pref("toolkit.telemetry.enabled", false);
user_pref("extensions.update.enabled", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.sessionstore.resume_from_crash", false);
)";

const char* const kLibreOfficeProfile = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="FirstRun" oor:op="fuse"><value>false</value></prop></item>
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>7.4</value></prop></item>
</oor:items>
)";

} // namespace

Compositor::Compositor(bool on)
{
    if (!on) {
        ready_ = !overlay::compositing();
        return;
    }
    process_.start("xcompmgr", {});
    ready_ = process_.waitForStarted(5000) && waitFor([] { return overlay::compositing(); }, testwait::kPatience);
}

Compositor::~Compositor()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
    waitFor([] { return !overlay::compositing(); }, testwait::kPatience);
}

Program::Program(const QByteArray& reply, const QString& base) : desktoptest::Program(reply)
{
    writeSettings(desktoptest::firstRunDone({{"engine", "openAI"}, {"serverURL", (base.isEmpty() ? server.base() : base) + "/v1"}}));
}

void Program::serveNotesPage()
{
    server.on("/notes.html", [](const test::FakeHttpServer::Request&) {
        test::FakeHttpServer::Response r{200, R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Harbour notes</title></head>
<body style="font-family: sans-serif; margin: 40px">
<textarea id="notes" style="width: 600px; height: 240px"></textarea>
<h1>Harbour notes</h1>
<p>The lighthouse keeper counted seventeen herons on the northern breakwater this morning.</p>
</body></html>)"};
        r.contentType = "text/html; charset=utf-8";
        return r;
    });
    // A rich editor with paragraphs, as webmail composers are; the title follows its text.
    server.on("/letter.html", [](const test::FakeHttpServer::Request&) {
        test::FakeHttpServer::Response r{200, R"html(<!doctype html>
<html><head><meta charset="utf-8"><title>Letter</title></head>
<body style="font-family: sans-serif; margin: 40px">
<div id="letter" contenteditable="true" autofocus style="width: 600px; height: 240px; border: 1px solid #888"
 oninput="document.title = 'Letter: ' + this.innerText.trim().split('\n').filter(Boolean).join('|')"><div>Dear Anna,</div><div>Thanks for the map.</div><div><br></div></div>
</body></html>)html"};
        r.contentType = "text/html; charset=utf-8";
        return r;
    });
}

Firefox::~Firefox()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool Firefox::installed() { return !QStandardPaths::findExecutable("firefox-esr").isEmpty(); }

QString Firefox::open(const QString& url, const QString& title)
{
    QFile prefs(QDir(profile_.path()).filePath("user.js"));
    if (!prefs.open(QIODevice::WriteOnly) || prefs.write(kFirefoxPrefs) < 0)
        return {};
    prefs.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOZ_CRASHREPORTER_DISABLE", "1");
    env.insert("GDK_BACKEND", "x11");
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("firefox-esr", {"--no-remote", "--new-instance", "--profile", profile_.path(), "--width", "1000", "--height", "700", url});
    if (!process_.waitForStarted(10000))
        return {};
    return desktoptest::searchWindow({"--name", title}, 60000);
}

LibreOffice::~LibreOffice()
{
    if (pid_ > 0)
        ::kill(pid_t(pid_), SIGKILL);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool LibreOffice::installed(const QStringList& launchers)
{
    return std::all_of(launchers.begin(), launchers.end(), [](const QString& l) { return !QStandardPaths::findExecutable(l).isEmpty(); });
}

QString LibreOffice::start(const QStringList& args, const QString& title)
{
    QDir(profile_.path()).mkpath("user");
    QFile settings(path("user/registrymodifications.xcu"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kLibreOfficeProfile) < 0)
        return {};
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SAL_USE_VCLPLUGIN", "gtk3");
    process_.setProcessEnvironment(env);
    process_.start("soffice", QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(profile_.path()).toString()} + args
                                  + QStringList{"--norestore", "--nologo"});
    if (!process_.waitForStarted(10000))
        return {};
    const QString window = desktoptest::searchWindow({"--name", title}, 120000);
    if (!window.isEmpty())
        pid_ = QString::fromUtf8(run("xdotool", {"getwindowpid", window})).trimmed().toLongLong();
    return window;
}

std::optional<QRect> Program::ghost()
{
    const QString found = desktoptest::windowTitled("Tessaquill ghost", pid());
    const QRect r = found.isEmpty() ? QRect() : windowGeometry(found);
    return r.isEmpty() ? std::nullopt : std::optional(r);
}

RowPixels measureRow(const QImage& shot, const QRect& ghost, int lineStartX, int caretX)
{
    RowPixels out;
    const QRect area = ghost & shot.rect();
    if (area.isEmpty())
        return out;
    // The field's background: the commonest colour under the ghost window.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    const auto ink = [&](QRgb p) {
        return std::max({std::abs(qRed(p) - qRed(background)), std::abs(qGreen(p) - qGreen(background)),
                         std::abs(qBlue(p) - qBlue(background))})
            > 48;
    };
    const auto inkHeight = [&](int from, int to) {
        int top = -1, bottom = -1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = std::max(from, 0); x <= std::min(to, shot.width() - 1); ++x)
                if (ink(shot.pixel(x, y))) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int ghostFrom = caretX + 3;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        int run = 0;
        for (int x = std::max(ghostFrom, area.left()); x <= area.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            const bool neutral = std::abs(r - g) < 20 && std::abs(g - b) < 20 && std::abs(r - b) < 20;
            if (ink(p) && neutral && r >= 70 && r <= 215)
                ++out.greyGhostPixels;
            run = r < 50 && g < 50 && b < 50 ? run + 1 : 0;
            out.longestDarkRun = std::max(out.longestDarkRun, run);
        }
    }
    out.typedGlyphHeight = inkHeight(lineStartX + 1, caretX - 3);
    // The first characters only: the key hint's keycap further right is taller than text.
    out.ghostGlyphHeight = inkHeight(ghostFrom, ghostFrom + std::max(8, int((area.right() - ghostFrom) * 0.4)));
    return out;
}

} // namespace tq::realprogram
