/*
 * Sets up icon theme lookup and gives actions and buttons their icons by object name. install runs
 * once at start-up. apply then walks an object tree, looks each object name up in the table, and
 * loads the theme icon or the bundled SVG. When neither exists, it draws the row's text sign
 * instead.
 */
#include "themeicons.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

// Outside any namespace, as the resource macro asks.
static void initownicons()
{
    Q_INIT_RESOURCE(actionicons);
}

namespace themeicons
{

namespace
{

const QString fallbacktheme = QStringLiteral("breeze");

QString ownpath(const char *name)
{
    // Example: the name "undo" becomes ":/actions/undo.svg" in the bundled resources.
    return QStringLiteral(":/actions/%1.svg").arg(QLatin1String(name));
}

} // namespace

void install()
{
    initownicons();
    // Without a desktop (or on the offscreen platform) Qt searches only its resources.
    QStringList paths = QIcon::themeSearchPaths();
    // Qt's own paths stay first. Every system icons folder follows, with /usr/share/icons last,
    // and each is added only once.
    QStringList system = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
        QStringLiteral("icons"), QStandardPaths::LocateDirectory);
    system.append(QStringLiteral("/usr/share/icons"));
    for (const QString &path : std::as_const(system)) {
        if (!paths.contains(path))
            paths.append(path);
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(fallbacktheme);
    // Qt consults the fallback only behind a named theme.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(fallbacktheme);
}

const entry *find(const QString &object)
{
    // A linear search, in which the first row with that object name wins.
    for (const entry &row : table()) {
        if (object == QLatin1String(row.object))
            return &row;
    }
    return nullptr;
}

QIcon load(const entry &row)
{
    if (row.from == source::own) {
        const QString path = ownpath(row.icon);
        // The file check gives a null icon for a missing SVG, so iconof falls back to the sign
        // just as it does for a missing theme icon.
        return QFile::exists(path) ? QIcon(path) : QIcon();
    }
    return QIcon::fromTheme(QLatin1String(row.icon));
}

namespace
{

QIcon iconof(const entry &row)
{
    QIcon icon = load(row);
    // An empty sign leaves the null icon in place.
    if (icon.isNull() && *row.sign)
        icon = glyph(QString::fromUtf8(row.sign));
    return icon;
}

} // namespace

void apply(QObject *root)
{
    // findChildren searches recursively, so nested actions and buttons are reached; objects of
    // other types are skipped even when the table names them.
    QList<QObject *> objects = root->findChildren<QObject *>();
    objects.prepend(root);
    for (QObject *object : std::as_const(objects)) {
        const entry *row = find(object->objectName());
        if (!row)
            continue;
        if (auto *action = qobject_cast<QAction *>(object))
            action->setIcon(iconof(*row));
        else if (auto *button = qobject_cast<QAbstractButton *>(object))
            button->setIcon(iconof(*row));
    }
}

QIcon glyph(const QString &sign)
{
    constexpr int side = 32; // drawn at twice the shown size for sharp high-density screens
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    // One character is drawn at 24 pixels, two at 16 and longer signs at 12, so that they fit the
    // 32-pixel square. The size counts UTF-16 units.
    font.setPixelSize(sign.size() <= 1 ? 24 : sign.size() == 2 ? 16 : 12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, sign);
    painter.end();
    return QIcon(pixmap);
}

} // namespace themeicons
