// A window with a single-line field, a multi-line field, a password field and a button, for
// the desktop tests. Start it with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
//
//   tq_fieldapp [--single TEXT] [--multi-file PATH] [--password TEXT]
//               [--focus single|multi|password|button] [--caret N] [--title TITLE]
//               [--slow-insert MS]
//
// --caret puts the caret of the focused field at UTF-16 position N (-1: at the end).
// --slow-insert: a change of the single-line field that no key made (an accessibility
// insertion) holds the window for MS ms before the insertion is answered.
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Knows whether a change of its text came from a key.
class LineEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool typing() const { return typing_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        typing_ = true;
        QLineEdit::keyPressEvent(event);
        typing_ = false;
    }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        typing_ = true;
        QLineEdit::inputMethodEvent(event);
        typing_ = false;
    }

private:
    bool typing_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tq-fieldapp"));
    QCommandLineParser parser;
    const QCommandLineOption single(QStringLiteral("single"), QStringLiteral("Text of the single-line field."), QStringLiteral("text"));
    const QCommandLineOption multiFile(QStringLiteral("multi-file"), QStringLiteral("File with the multi-line field's text."), QStringLiteral("path"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Text of the password field."), QStringLiteral("text"));
    const QCommandLineOption focus(QStringLiteral("focus"), QStringLiteral("Widget to focus."), QStringLiteral("name"), QStringLiteral("single"));
    const QCommandLineOption caret(QStringLiteral("caret"), QStringLiteral("Caret position in the focused field."), QStringLiteral("n"), QStringLiteral("-1"));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Window title."), QStringLiteral("title"), QStringLiteral("Field app"));
    const QCommandLineOption slowInsert(QStringLiteral("slow-insert"), QStringLiteral("Milliseconds an insertion no key made holds the window."),
                                        QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOptions({single, multiFile, password, focus, caret, title, slowInsert});
    parser.addHelpOption();
    parser.process(app);

    QWidget window;
    window.setWindowTitle(parser.value(title));
    auto* layout = new QVBoxLayout(&window);
    auto* line = new LineEdit(parser.value(single));
    if (const int hold = parser.value(slowInsert).toInt(); hold > 0) {
        QObject::connect(line, &QLineEdit::textChanged, line, [line, hold] {
            if (!line->typing())
                QThread::msleep(hold);
        });
    }
    line->setObjectName(QStringLiteral("single"));
    line->setAccessibleName(QStringLiteral("Single line"));
    auto* multi = new QPlainTextEdit;
    multi->setObjectName(QStringLiteral("multi"));
    multi->setAccessibleName(QStringLiteral("Multi line"));
    if (parser.isSet(multiFile)) {
        QFile f(parser.value(multiFile));
        if (f.open(QIODevice::ReadOnly))
            multi->setPlainText(QString::fromUtf8(f.readAll()));
    }
    auto* secret = new QLineEdit(parser.value(password));
    secret->setEchoMode(QLineEdit::Password);
    secret->setAccessibleName(QStringLiteral("Password"));
    auto* button = new QPushButton(QStringLiteral("Send"));
    layout->addWidget(line);
    layout->addWidget(multi);
    layout->addWidget(secret);
    layout->addWidget(button);
    window.resize(640, 420);
    window.show();

    const QString which = parser.value(focus);
    const int position = parser.value(caret).toInt();
    if (which == QLatin1String("multi")) {
        multi->setFocus();
        QTextCursor c = multi->textCursor();
        if (position < 0)
            c.movePosition(QTextCursor::End);
        else
            c.setPosition(position);
        multi->setTextCursor(c);
    } else if (which == QLatin1String("password")) {
        secret->setFocus();
    } else if (which == QLatin1String("button")) {
        button->setFocus();
    } else {
        line->setFocus();
        line->setCursorPosition(position < 0 ? int(line->text().size()) : position);
    }
    return app.exec();
}
