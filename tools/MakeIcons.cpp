// Writes the application icon: PNGs at the sizes a Linux desktop asks for and
// one SVG, all from the one drawing below. Run it when the drawing changes and
// commit what it writes:  tarno_makeicons resources/icons
//
// The drawing is on a 256-unit square: a dark rounded tile with two white dice,
// the front one showing five. At 16 and 24 pixels two small tilted dice turn
// to mush, so those sizes show one upright die drawn on whole pixels.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

// Paints each PNG in memory with QPainter and builds the SVG as text, from the same constants.
// main picks PaintSmall or PaintLarge by size, saves each image as it goes and writes the SVG
// last. PaintDie and SvgDie hold the same geometry twice, once as painter calls and once as
// markup, so a change to the shape of a die has to be made in both. PaintSmall has its own layout
// and takes only the colours and face of FrontDie.
constexpr double Units = 256.0;

struct Die
{
    double cx, cy; // centre
    double size;   // edge
    double angle;  // degrees, clockwise
    int face;
    QColor top, bottom; // body gradient
};

// The tile and the two dice of the large drawing.
const QRectF Tile(8, 8, 240, 240);
constexpr double TileRadius = 44;
const QColor TileTop(0x3a, 0x4b, 0x5c);
const QColor TileBottom(0x10, 0x17, 0x1e);
const Die BackDie{170, 86, 100, 20, 3, QColor(0xe4, 0xe4, 0xe4), QColor(0xa8, 0xa8, 0xa8)};
const Die FrontDie{108, 150, 136, -9, 5, QColor(0xff, 0xff, 0xff), QColor(0xcc, 0xcc, 0xcc)};
// Parts of the edge keep both dice in proportion: the corner radius is 18 for the back die (edge
// 100) and 24.48 for the front one (edge 136).
constexpr double DieRadiusPart = 0.18; // corner radius as a part of the edge
constexpr double PipRadiusPart = 0.095;
constexpr double PipSpreadPart = 0.27; // pip offset from the centre
const QColor Pip(0x10, 0x10, 0x10);
const QColor Shadow(0, 0, 0, 110);
// In drawing units, not a part of the edge, so both dice cast a shadow of the same depth.
constexpr double ShadowOffset = 7;

// Pip centres of a face on a 3 x 3 grid, in units of the spread.
QList<QPointF> PipCells(int face)
{
    QList<QPointF> cells;
    if (face % 2 == 1)
        cells << QPointF(0, 0);
    if (face >= 2)
        cells << QPointF(-1, -1) << QPointF(1, 1);
    if (face >= 4)
        cells << QPointF(1, -1) << QPointF(-1, 1);
    if (face == 6)
        cells << QPointF(-1, 0) << QPointF(1, 0);
    return cells;
}

void PaintDie(QPainter &p, const Die &d)
{
    const double half = d.size / 2;
    const QRectF body(-half, -half, d.size, d.size);
    const double radius = d.size * DieRadiusPart;
    // The move and turn below would otherwise carry over to the next die painted with the same
    // painter.
    p.save();
    p.translate(d.cx, d.cy);
    // Turning after the move to the centre spins the die about its own middle; in the other order
    // it would swing around the origin.
    p.rotate(d.angle);
    p.setPen(Qt::NoPen);
    p.setBrush(Shadow);
    // Painted before the body, which then covers all but the strip at the right and bottom. The
    // offset is applied in the turned frame, so it tilts with the die, as it does inside the SVG
    // group.
    p.drawRoundedRect(body.translated(ShadowOffset, ShadowOffset), radius, radius);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, d.top);
    shade.setColorAt(1, d.bottom);
    p.setBrush(shade);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), d.size * 0.02));
    p.drawRoundedRect(body, radius, radius);
    // Without this the pips would get the grey outline as well.
    p.setPen(Qt::NoPen);
    p.setBrush(Pip);
    const double spread = d.size * PipSpreadPart;
    const double r = d.size * PipRadiusPart;
    for (const QPointF &c : PipCells(d.face))
        p.drawEllipse(QPointF(c.x() * spread, c.y() * spread), r, r);
    p.restore();
}

void PaintTile(QPainter &p, const QRectF &tile, double radius)
{
    QLinearGradient back(tile.topLeft(), tile.bottomLeft());
    back.setColorAt(0, TileTop);
    back.setColorAt(1, TileBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(tile, radius, radius);
}

QImage PaintLarge(int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area outside the rounded tile is never painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on everything is given in drawing units: at 64 pixels the scale is 0.25, so the
    // front die's edge of 136 comes out 34 pixels long.
    p.scale(px / Units, px / Units);
    PaintTile(p, Tile, TileRadius);
    PaintDie(p, BackDie);
    PaintDie(p, FrontDie);
    // Ends painting before the image is handed back, so that no painter is still active on it.
    p.end();
    return img;
}

// One upright die on whole pixels; pips as small squares so they stay sharp.
QImage PaintSmall(int px)
{
    QImage img(px, px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The tile fills the whole image here, without the 8-unit border of the large drawing, to
    // leave the die more pixels.
    PaintTile(p, QRectF(0, 0, px, px), px * 0.19);
    const int inset = px / 8;          // 2 at 16, 3 at 24
    const int edge = px - 2 * inset;   // 12 at 16, 18 at 24
    const int pip = px <= 16 ? 2 : 3;
    const QRectF body(inset, inset, edge, edge);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0, FrontDie.top);
    shade.setColorAt(1, FrontDie.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRoundedRect(body, edge * 0.2, edge * 0.2);
    // The rounded corners above need smoothing; the square pips must keep hard edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int margin = px <= 16 ? 2 : 3; // from the die's edge to a corner pip
    const int lo = inset + margin;
    const int hi = inset + edge - margin - pip;
    // At 16 pixels lo, mid and hi are 4, 7 and 10, so pips of 2 pixels have one pixel between
    // them. At 24 they are 6, 10 and 15.
    const int mid = inset + (edge - pip) / 2;
    for (const QPointF &c : PipCells(FrontDie.face)) {
        // Only the sign of a cell counts here: it picks one of the three whole-pixel positions in
        // place of multiplying by a spread.
        const int x = c.x() < 0 ? lo : c.x() > 0 ? hi : mid;
        const int y = c.y() < 0 ? lo : c.y() > 0 ? hi : mid;
        p.fillRect(QRect(x, y, pip, pip), Pip);
    }
    p.end();
    return img;
}

// With two decimals there is always a point, so only zeros after it are cut: 100.00 becomes 100
// and 24.50 becomes 24.5. QString::number writes a point in every locale, as SVG requires.
QString Num(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }
// Drops the alpha, which is why SvgDie writes the shadow's opacity as an attribute of its own.
QString Hex(const QColor &c) { return c.name(QColor::HexRgb); }

// Follows PaintDie step by step: shadow, body, pips, inside a group that moves and then turns.
// gradientId must be one of the ids Svg defines, or the body has no gradient to refer to.
QString SvgDie(const Die &d, const QString &gradientId)
{
    const double half = d.size / 2;
    const double radius = d.size * DieRadiusPart;
    const double spread = d.size * PipSpreadPart;
    QString s;
    QTextStream out(&s);
    out << "  <g transform=\"translate(" << Num(d.cx) << ' ' << Num(d.cy) << ") rotate(" << Num(d.angle) << ")\">\n";
    // Shadow's alpha of 110 out of 255 is written as 0.43.
    out << "    <rect x=\"" << Num(-half + ShadowOffset) << "\" y=\"" << Num(-half + ShadowOffset) << "\" width=\""
        << Num(d.size) << "\" height=\"" << Num(d.size) << "\" rx=\"" << Num(radius) << "\" fill=\"#000\" fill-opacity=\""
        << Num(Shadow.alphaF()) << "\"/>\n";
    out << "    <rect x=\"" << Num(-half) << "\" y=\"" << Num(-half) << "\" width=\"" << Num(d.size) << "\" height=\""
        << Num(d.size) << "\" rx=\"" << Num(radius) << "\" fill=\"url(#" << gradientId
        << ")\" stroke=\"#555\" stroke-width=\"" << Num(d.size * 0.02) << "\"/>\n";
    for (const QPointF &c : PipCells(d.face))
        out << "    <circle cx=\"" << Num(c.x() * spread) << "\" cy=\"" << Num(c.y() * spread) << "\" r=\""
            << Num(d.size * PipRadiusPart) << "\" fill=\"" << Hex(Pip) << "\"/>\n";
    out << "  </g>\n";
    return s;
}

// The end points are fractions of the shape being filled, the SVG default, so one definition fits
// any size. Diagonal runs from corner to corner as in PaintDie; otherwise straight down as in
// PaintTile.
QString SvgGradient(const QString &id, const QColor &from, const QColor &to, bool diagonal)
{
    return QStringLiteral("    <linearGradient id=\"%1\" x1=\"0\" y1=\"0\" x2=\"%2\" y2=\"1\">\n"
                          "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
                          "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
                          "    </linearGradient>\n")
        .arg(id, diagonal ? QStringLiteral("1") : QStringLiteral("0"), Hex(from), Hex(to));
}

QString Svg()
{
    QString s;
    QTextStream out(&s);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    out << "  <title>Tarno</title>\n";
    out << "  <defs>\n";
    out << SvgGradient(QStringLiteral("tile"), TileTop, TileBottom, false);
    out << SvgGradient(QStringLiteral("back"), BackDie.top, BackDie.bottom, true);
    out << SvgGradient(QStringLiteral("front"), FrontDie.top, FrontDie.bottom, true);
    out << "  </defs>\n";
    out << "  <rect x=\"" << Num(Tile.x()) << "\" y=\"" << Num(Tile.y()) << "\" width=\"" << Num(Tile.width())
        << "\" height=\"" << Num(Tile.height()) << "\" rx=\"" << Num(TileRadius) << "\" fill=\"url(#tile)\"/>\n";
    // Later elements cover earlier ones, so the back die has to come first, as in PaintLarge.
    out << SvgDie(BackDie, QStringLiteral("back"));
    out << SvgDie(FrontDie, QStringLiteral("front"));
    out << "</svg>\n";
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    // The core application is enough: painting shapes on a QImage needs no window or display.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parent folders.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int px : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage img = px <= 24 ? PaintSmall(px) : PaintLarge(px);
        const QString name = dir.filePath(QStringLiteral("tarno-%1.png").arg(px));
        // A failure ends the run with status 1; the images saved before it stay in the folder.
        if (!img.save(name, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    QFile svg(dir.filePath(QStringLiteral("tarno.svg")));
    // Svg() is built only once the file is open. UTF-8 matches the encoding named in the XML
    // declaration.
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(Svg().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
