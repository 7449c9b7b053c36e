/*
 * Runs the language compiler as a process of its own and reads its output with the client's
 * reader, so that the two are checked against each other. A failed run gives its error text as the
 * value instead.
 */
#include "platform/ObjectFile.h"
#include "support/Files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace velk;

namespace {

/// What the client reads of the compiled file, or the compiler's complaint.
amf::Value compile(const QByteArray &source)
{
    const QTemporaryDir directory;
    test::writeFile(directory.filePath("EN.txt"), source);
    QProcess langc;
    langc.setWorkingDirectory(directory.path());
    langc.start(VELK_PYTHON, {VELK_LANGC, "EN.txt", "lang/EN.lang"});
    if (!langc.waitForFinished() || langc.exitCode() != 0)
        return QString(langc.readAllStandardError());
    return ObjectFile::readObjectFromFile(directory.filePath("lang/EN.lang"));
}

} // namespace

class LangcTest : public QObject
{
    Q_OBJECT

private slots:
    void theClientReadsWhatItWrites()
    {
        const QByteArray longLine = "long=" + QByteArray(20'000, 'x');
        amf::Array lines;
        for (const QByteArray &line : QByteArrayList{"a.b=Tür = zu\n# offen ", "empty=", longLine})
            lines += QString(line.toBase64());

        amf::registerClassAlias("ArrayOf_soapenc_string");
        // The backslash and n in the source become a real line break, and the # after it starts no
        // comment. The trailing space stays, but the carriage return goes.
        QCOMPARE(compile("# comment\n\na.b=Tür = zu\\n# offen \r\nempty=\n" + longLine),
                 amf::Externalizable("ArrayOf_soapenc_string", lines));
    }

    void aBadLineIsRefusedByItsNumber()
    {
        // A capital in the key, a repeated key, no equals sign, a space in the key, an empty key.
        for (const char *line : {"Capital=x", "first=again", "no.text", "blank =x", "=x"}) {
            const QString complaint = compile(QByteArray("first=x\n") + line).toString().value_or("");
            QVERIFY2(complaint.startsWith("EN.txt:2: "), line);
        }
    }
};

QTEST_GUILESS_MAIN(LangcTest)
#include "LangcTest.moc"
