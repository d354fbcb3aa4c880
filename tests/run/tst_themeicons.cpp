// The pictures of the toolbars, menus and tree buttons in the real main window: each is the one
// the icon table names, from breeze or from our own SVGs, and none is a drawn sign while breeze
// is installed.
#include "mainwindowtest.h"

#include "author/itemtexteditor.h"
#include "author/makepage.h"
#include "textedit/richtextpanel.h"
#include "textedit/trichviewform.h"
#include "widgets/themeicons.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QWidgetAction>

using themeicons::source;

namespace
{

QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_themeicons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        themeicons::install();
        m_env.begin();
    }
    void init() { QVERIFY(m_env.init()); }
    void cleanup()
    {
        m_form.reset();
        m_env.end();
    }

    // Breeze answers every theme name of the table and our own pictures are in the resources:
    // no row falls back on a drawn sign.
    void everyRowHasItsPicture()
    {
        QSet<QString> objects;
        for (const themeicons::entry &row : themeicons::table()) {
            QVERIFY2(!objects.contains(QLatin1String(row.object)), row.object);
            objects.insert(QLatin1String(row.object));
            if (row.from == source::theme)
                QVERIFY2(QIcon::hasThemeIcon(QLatin1String(row.icon)), row.icon);
            QVERIFY2(!picture(themeicons::load(row)).isNull(), row.icon);
        }
    }

    // Every button of both editors' toolbars and every tree button shows its row's picture.
    void buttonsShowTheirPictures()
    {
        m_env.startwith(m_form, QStringLiteral("A"), QSize(1024, 768));
        // All buttons, also those a screen 800 pixels wide leaves out.
        m_form->hidesmallscreenbuttons(1024);
        int buttons = 0;
        for (RichTextPanel *panel :
            { static_cast<RichTextPanel *>(m_form->makepage()->itemtexteditor()),
                m_form->richviewform()->panel() }) {
            for (int i = 0; i < 3; ++i) {
                for (QAction *action : panel->toolbar(i)->actions()) {
                    if (action->isSeparator() || qobject_cast<QWidgetAction *>(action))
                        continue; // the font boxes
                    showsitspicture(action->objectName(), action->icon());
                    ++buttons;
                }
            }
        }
        QCOMPARE(buttons, 2 * 48);
        for (const char *name :
            { "BitBtn1", "BitBtn4", "BitBtn7", "SpeedButton1", "SpeedButton2", "SpeedButton3",
                "SpeedButton4", "Button4", "Button5", "openbutton", "savebutton" }) {
            auto *button = m_form->makepage()->findChild<QAbstractButton *>(QLatin1String(name));
            QVERIFY2(button, name);
            showsitspicture(button->objectName(), button->icon());
        }
    }

    // Every row names an action or button of the program, the menu entries included, which
    // shows its picture: a renamed action cannot lose its picture unnoticed.
    void everyRowIsInUse()
    {
        m_env.startwith(m_form, QStringLiteral("A"), QSize(1024, 768));
        QHash<QString, QIcon> shown;
        for (QAction *action : m_form->findChildren<QAction *>())
            shown.insert(action->objectName(), action->icon());
        for (QAbstractButton *button : m_form->findChildren<QAbstractButton *>())
            shown.insert(button->objectName(), button->icon());
        for (const themeicons::entry &row : themeicons::table()) {
            QVERIFY2(shown.contains(QLatin1String(row.object)), row.object);
            showsitspicture(QLatin1String(row.object), shown.value(QLatin1String(row.object)));
        }
    }

    // Without any icon theme a toolbar button still shows its sign and our own pictures stay;
    // a menu entry goes without.
    void withoutThemeButtonsShowSigns()
    {
        const QStringList paths = QIcon::themeSearchPaths();
        const auto restore = qScopeGuard([&paths] { QIcon::setThemeSearchPaths(paths); });
        QIcon::setThemeSearchPaths({});
        QAction cut, overline, saveas;
        cut.setObjectName(QStringLiteral("rvActionCut1"));
        overline.setObjectName(QStringLiteral("rvActionFontOverline1"));
        saveas.setObjectName(QStringLiteral("rvActionSaveAs1"));
        for (QAction *action : { &cut, &overline, &saveas })
            themeicons::apply(action);
        QCOMPARE(picture(cut.icon()), picture(themeicons::glyph(QStringLiteral("Kn"))));
        QCOMPARE(picture(overline.icon()),
            picture(themeicons::load(*themeicons::find(QStringLiteral("rvActionFontOverline1")))));
        QVERIFY(!picture(overline.icon()).isNull());
        QVERIFY(saveas.icon().isNull());
    }

private:
    void showsitspicture(const QString &object, const QIcon &icon)
    {
        const themeicons::entry *row = themeicons::find(object);
        QVERIFY2(row, qPrintable(object + QStringLiteral(" has no row")));
        QVERIFY2(!icon.isNull(), qPrintable(object));
        if (row->from == source::theme)
            QCOMPARE(icon.name(), QLatin1String(row->icon));
        QVERIFY2(picture(icon) == picture(themeicons::load(*row)), qPrintable(object));
    }

    mainwindowtest m_env;
    std::unique_ptr<TstarterForm> m_form;
};

QTEST_MAIN(tst_themeicons)
#include "tst_themeicons.moc"
