/*
 * Checks that htmlText turns editor HTML into plain item text, and that referenceFault reports
 * character references left in that text that name no character. Each row gives the HTML, the
 * expected text and the expected fault message. The test runs htmlText and then referenceFault on
 * its result.
 */
#include "data/interchange/sourcetext.h"

#include <QtTest>

using namespace tq::interchange;

// HTML from Moodle's editor (GIFT's [html], Moodle XML) as item text.
class TestHtmlText : public QObject {
    Q_OBJECT
private slots:
    void textOfHtml_data();
    void textOfHtml();
};

void TestHtmlText::textOfHtml_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fault");   // referenceFault's message; empty: none
    // The p tags become a space at each side, the b tags vanish without one, and &nbsp; comes out
    // as a plain space.
    QTest::addRow("tags and entities") << "<p>She&nbsp;<b>goes</b> &amp; back&#33;</p>" << " She goes & back! " << "";
    QTest::addRow("a script goes whole") << "She <script>alert('x ... y')</script>goes." << "She goes." << "";
    QTest::addRow("a style goes whole") << "<STYLE type=\"text/css\">p { color: red }</STYLE>She goes." << " She goes."
                                        << "";
    // A script that is never closed takes everything after it, leaving a space where its tag
    // began.
    QTest::addRow("a script left open") << "She goes.<script>document.write('...')" << "She goes. " << "";
    // A reference that names no character is kept as written, and referenceFault alone reports it.
    QTest::addRow("NUL") << "She &#0;goes." << "She &#0;goes." << "a character reference &#0; that names no character";
    QTest::addRow("a surrogate") << "She &#xD800;goes." << "She &#xD800;goes."
                                 << "a character reference &#xD800; that names no character";
    QTest::addRow("past U+10FFFF") << "She &#99999999999;goes." << "She &#99999999999;goes."
                                   << "a character reference &#99999999999; that names no character";
    // U+10FFFF itself is the last value decoded without a fault.
    QTest::addRow("the last character") << "&#x10FFFF;" << QString::fromUcs4(U"\U0010FFFF", 1) << "";
}

void TestHtmlText::textOfHtml()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QFETCH(QString, fault);
    const QString got = htmlText(html);
    QCOMPARE(got, text);
    // The fault is looked for in htmlText's output, so only the references it left undecoded are
    // seen.
    const std::optional<TextFault> found = referenceFault(got);
    QCOMPARE(found ? found->message : QString(), fault);
}

QTEST_GUILESS_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
