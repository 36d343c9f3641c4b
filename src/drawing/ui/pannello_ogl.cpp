/*
 * Shows a drawing made with fixed-function OpenGL and lays its texts over it with Qt's painter.
 * During a paint the drawing hook sends lines and faces straight to OpenGL, while texts are only
 * queued; once the native part is closed they are projected to pixels and written. Mouse and wheel
 * events go to the FDCOGL side, which handles zoom and rubber band, and hooks tell the owner of
 * changes. While the rubber-band form is open, an event filter on the application watches for
 * Escape and quitting.
 */
#include "drawing/ui/pannello_ogl.h"

#include "drawing/ui/cursori_schermo.h"
#include "drawing/ui/tdlg_zoom_w_ogl.h"
#include "drawing/ui/tela_qt.h"

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <GL/gl.h>

#include <cmath>

PannelloOGL::PannelloOGL(TFormOGL* proprietario, QWidget* genitore)
    : QOpenGLWidget(genitore), FDCOGL(proprietario)
{
    // The format must be set before the widget creates its context. The compatibility profile is
    // needed for glBegin, the matrix stacks and line stipple used below.
    QSurfaceFormat f = format();
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setVersion(2, 1);
    f.setDepthBufferSize(24);
    // The painter fills large or turned letters through the stencil.
    f.setStencilBufferSize(8);
    setFormat(f);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

int tastoDa(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? tastoSinistro : b == Qt::RightButton ? tastoDestro : tastoCentrale;
}

// The modifiers add up: Shift with Ctrl gives both bits.
int tastiDa(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? maiuscolo : 0) | (m & Qt::AltModifier ? alt : 0) |
           (m & Qt::ControlModifier ? ctrl : 0);
}

void PannelloOGL::initializeGL()
{
    const GLfloat luce[] = {-10000, -10000, 30000, 1}, nulla[] = {0, 0, 0, 0}, ambiente[] = {0.5f, 0.5f, 0.5f, 1},
                  piena[] = {1, 1, 1, 1};
    // A light's position is transformed by the model matrix current at this call. Set here, before
    // paintGL loads the view's matrix, the light stays fixed to the viewer as the model turns.
    glLightfv(GL_LIGHT0, GL_POSITION, luce);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, nulla);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambiente);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, piena);
    glLightfv(GL_LIGHT0, GL_SPECULAR, piena);
    glClearColor(0, 0, 0, 1);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    // Lighting stays off while its light and materials are made ready, so a drawing has only to
    // enable it. The same holds for blending below.
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Chosen before the next line enables it, so that the current colour feeds only these two
    // material terms.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    glMaterialfv(GL_FRONT, GL_SPECULAR, piena);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_LINE_SMOOTH);
}

void PannelloOGL::resizeGL(int w, int h)
{
    if (abilitato)
        ridimensiona(w, h);
    if (suRidimensionato)
        suRidimensionato();
}

void PannelloOGL::paintGL()
{
    // The lines in OpenGL, then the texts over them with the painter.
    QPainter pittore(this);
    // Raw OpenGL calls are allowed only between this and endNativePainting, while the painter is
    // active. The painter may leave its own state behind, so the depth test and viewport are set
    // again at each paint.
    pittore.beginNativePainting();
    glEnable(GL_DEPTH_TEST);
    // Widget sizes are logical, the viewport is in device pixels: 200 by 100 at a ratio of 1.5
    // becomes 300 by 150.
    glViewport(0, 0, GLsizei(width() * devicePixelRatioF()), GLsizei(height() * devicePixelRatioF()));
    glClearColor(coloreSfondo.redF(), coloreSfondo.greenF(), coloreSfondo.blueF(), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The hook queues the texts anew at each paint; without this the earlier ones would be written
    // again.
    daScrivere_.clear();
    if (abilitato) {
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(proiezione.data());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(modelView.data());
        if (suDisegno)
            suDisegno();
        disegnaBanda();
    }
    // The painter's own state for its texts: no depth test, as it expects.
    glDisable(GL_DEPTH_TEST);
    pittore.endNativePainting();
    scriviTesti(pittore);
}

// Only queues the text. The colour is taken now, as the drawing may have changed it by the time
// scriviTesti runs.
void PannelloOGL::scriviTesto(double x, double y, double angolo, double em, int allineamento,
                              const std::string& testo, const std::string& font)
{
    daScrivere_.push_back({x, y, angolo, em, allineamento, testo, font, coloreTesto()});
}

// Measures the font at 100 pixels and scales: if its height there is 125, a cell of 25 gives an em
// of 20, and a mean width of 50 becomes 10.
void PannelloOGL::metricheTesto(const std::string& font, double cella, double& em, double& media) const
{
    QFont f(QString::fromStdString(font));
    f.setPixelSize(100);
    QFontMetricsF m(f);
    em = m.height() > 0 ? cella * 100 / m.height() : cella;
    media = m.averageCharWidth() * em / 100;
}

void PannelloOGL::scriviTesti(QPainter& pittore)
{
    scritti_.clear();
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setRenderHint(QPainter::TextAntialiasing);
    for (const TestoDaScrivere& t : daScrivere_) {
        // The point and one em along the baseline, in Qt's pixels (y downward).
        double ax, ay, az, bx, by, bz;
        // A text whose points cannot be projected is left out, and so has no entry in scritti_
        // either.
        if (!mondoSchermoPreciso(t.x, t.y, 0, ax, ay, az) ||
            !mondoSchermoPreciso(t.x + t.em * std::cos(t.angolo), t.y + t.em * std::sin(t.angolo), 0, bx, by, bz))
            continue;
        // Projected heights count from the bottom, Qt's from the top.
        const QPointF a(ax, height() - ay), b(bx, height() - by);
        const double pixelEm = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (pixelEm < 1)
            continue;  // not a pixel high: nothing to read
        // At the size it has at this zoom, to the fraction of a pixel: the paper's size.
        QFont f(QString::fromStdString(t.font));
        // A size in points may be fractional, while setPixelSize takes whole pixels: 20 pixels at
        // 96 dpi are 15 points.
        f.setPointSizeF(pixelEm * 72.0 / logicalDpiY());
        const QFontMetricsF m(f, this);
        const QString s = QString::fromStdString(t.testo);
        const double w = m.horizontalAdvance(s);
        // TA_CENTER is 6 and contains the bit of TA_RIGHT, 2: it must be compared whole and first,
        // or centred texts would be taken as right-aligned.
        const double dx = (t.allineamento & TA_CENTER) == TA_CENTER ? -w / 2 : (t.allineamento & TA_RIGHT) ? -w : 0;
        // TA_BASELINE is 24 and includes TA_BOTTOM, 8, so this mask tells baseline, bottom and top
        // (0) apart.
        const int verticale = t.allineamento & TA_BASELINE;
        const double dy = verticale == TA_BASELINE ? 0 : verticale == TA_BOTTOM ? -m.descent() : m.ascent();
        QTransform tr;
        tr.translate(a.x(), a.y());
        // The angle is taken between projected points, so the text follows the view's rotation
        // too. Turning after the shift makes dx and dy run along and across the baseline.
        tr.rotateRadians(std::atan2(b.y() - a.y(), b.x() - a.x()));
        pittore.save();
        pittore.setTransform(tr);
        pittore.setFont(f);
        pittore.setPen(TelaQt::colore(t.colore));
        pittore.drawText(QPointF(dx, dy), s);
        pittore.restore();
        // The box of the ink is moved and turned just as the text was, so the corners recorded are
        // those seen on screen, starting from the lower left and going round.
        const QRectF inchiostro = m.tightBoundingRect(s).translated(dx, dy);
        TestoScritto scritto{t.testo, {}, {}};
        const QPointF angoli[4] = {tr.map(inchiostro.bottomLeft()), tr.map(inchiostro.bottomRight()),
                                   tr.map(inchiostro.topRight()), tr.map(inchiostro.topLeft())};
        for (int i = 0; i < 4; ++i) {
            scritto.x[i] = angoli[i].x();
            scritto.y[i] = angoli[i].y();
        }
        scritti_.push_back(scritto);
    }
}

void PannelloOGL::disegnaBanda()
{
    if (!bandaVisibile())
        return;
    auto b = banda();
    // Over the drawing, in window pixels, inverting what lies beneath.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, larghezzaPannello, 0, altezzaPannello, -1, 1);
    glEnable(GL_COLOR_LOGIC_OP);
    // White with XOR flips each colour bit, so the band shows on dark and light parts alike.
    glLogicOp(GL_XOR);
    glColor3f(1, 1, 1);
    glEnable(GL_LINE_STIPPLE);
    // Eight pixels on, eight off.
    glLineStipple(1, 0x00FF);
    // Type 1 is a plain line between two opposite corners; any other type adds the two remaining
    // corners and closes the rectangle.
    glBegin(tipoElastico == 1 ? GL_LINES : GL_LINE_LOOP);
    glVertex2i(b[0], b[1]);
    if (tipoElastico != 1) {
        glVertex2i(b[2], b[1]);
    }
    glVertex2i(b[2], b[3]);
    if (tipoElastico != 1)
        glVertex2i(b[0], b[3]);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_COLOR_LOGIC_OP);
    // Popped while the projection stack is still the current one; then the model matrix is made
    // current again, as the rest of the drawing expects.
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
}

void PannelloOGL::emettiColore(TColor c)
{
    // Red sits in the lowest byte: 0x0080FF gives red 1, green about 0.5 and blue 0.
    glColor4f((c & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, ((c >> 16) & 0xFF) / 255.0f, 1.0f);
}

void PannelloOGL::emettiStile(int larghezza, uint16_t motivo)
{
    // OpenGL rejects a width of zero.
    glLineWidth(GLfloat(std::max(larghezza, 1)));
    // Pattern 0 means a solid line; passed on as a stipple it would draw nothing.
    if (motivo == 0) {
        glDisable(GL_LINE_STIPPLE);
        return;
    }
    glLineStipple(1, motivo);
    glEnable(GL_LINE_STIPPLE);
}

void PannelloOGL::emettiStriscia(const std::vector<VerticeOGL>& v)
{
    glBegin(GL_LINE_STRIP);
    for (const VerticeOGL& p : v)
        glVertex3f(float(p.x), float(p.y), float(p.z));
    glEnd();
}

// One normal serves all four corners, which must follow each other round a convex outline, as
// GL_POLYGON requires.
void PannelloOGL::emettiQuadrilatero(const std::array<VerticeOGL, 4>& v, const VerticeOGL& n)
{
    glBegin(GL_POLYGON);
    glNormal3d(n.x, n.y, n.z);
    for (const VerticeOGL& p : v)
        glVertex3d(p.x, p.y, p.z);
    glEnd();
}

// The outline is in units of a 100-pixel Arial, with the baseline at 0; width and height come in
// the same units, for the caller to scale. Each closed curve is separate, so an "O" gives two.
bool PannelloOGL::contornoTesto(const std::string& testo, std::vector<std::vector<VerticeOGL>>& contorno,
                                double& larghezza, double& altezza) const
{
    QFont font("Arial");
    font.setPixelSize(100);
    QPainterPath percorso;
    percorso.addText(0, 0, font, QString::fromStdString(testo));
    contorno.clear();
    // Qt's y grows downward: the outline is turned so that it grows upward.
    for (const QPolygonF& poligono : percorso.toSubpathPolygons()) {
        std::vector<VerticeOGL> v;
        for (const QPointF& p : poligono)
            v.push_back({p.x(), -p.y(), 0});
        contorno.push_back(std::move(v));
    }
    QFontMetricsF m(font);
    larghezza = m.horizontalAdvance(QString::fromStdString(testo));
    altezza = m.ascent();
    return true;
}

void PannelloOGL::mousePressEvent(QMouseEvent* e)
{
    QPoint p = e->position().toPoint();
    // A result of 0 from mouseGiu leaves the press to the owner's hook.
    if (mouseGiu(tastoDa(e->button()), tastiDa(e->modifiers()), p.x(), p.y()) == 0 && suPressioneLibera)
        suPressioneLibera();
}

void PannelloOGL::mouseMoveEvent(QMouseEvent* e)
{
    QPoint p = e->position().toPoint();
    int y = p.y();
    mouseMuove(tastiDa(e->modifiers()), p.x(), y);
    // The owner hears of moves only while no band is shown, asked after mouseMuove has run.
    if (suMovimento && !bandaVisibile())
        suMovimento(p.x(), y);
}

void PannelloOGL::mouseReleaseEvent(QMouseEvent* e)
{
    QPoint p = e->position().toPoint();
    if (mouseSu(tastoDa(e->button()), tastiDa(e->modifiers()), p.x(), p.y()) && suVistaCambiata)
        suVistaCambiata();
}

void PannelloOGL::wheelEvent(QWheelEvent* e)
{
    QPoint p = e->position().toPoint();
    // Only the sign counts, not how far the wheel turned.
    if (e->angleDelta().y() > 0)
        zoomRotellaSu(p.x(), p.y());
    else if (e->angleDelta().y() < 0)
        zoomRotellaGiu(p.x(), p.y());
    if (suVistaCambiata)
        suVistaCambiata();
}

void PannelloOGL::leaveEvent(QEvent*)
{
    cancellaElastico();
}

// Makes a new form each time and filters the whole application's events, since the keyboard may be
// in the form or in this window. nascondiFormElastico must follow to remove both.
void PannelloOGL::mostraFormElastico(const std::string& titolo, const std::string& messaggio1,
                                     const std::string& messaggio2)
{
    auto* f = new TDlgZoomW_OGL(this, window());
    f->collega(titolo, messaggio1, messaggio2);
    formElastico_ = f;
    f->show();
    qApp->installEventFilter(this);
}

void PannelloOGL::nascondiFormElastico()
{
    qApp->removeEventFilter(this);
    if (formElastico_) {
        formElastico_->hide();
        // Deleted later, as the call may come from one of the form's own events.
        formElastico_->deleteLater();
        formElastico_ = nullptr;
    }
}

void PannelloOGL::attendiElastico()
{
    QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    // The loop lives inside the window's own: once the window is closed nothing could end it.
    if (!window()->isVisible())
        terminaElastico();
}

bool PannelloOGL::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::Quit) {
        // Ends the wait but does not consume the event, so quitting goes on.
        terminaElastico();
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
        auto* w = qobject_cast<QWidget*>(oggetto);
        // Escape is consumed only in this window or the form; other windows keep theirs, and
        // objects that are not widgets pass through.
        if (w && (w->window() == window() || w->window() == formElastico_)) {
            terminaElastico();
            return true;
        }
    }
    return QOpenGLWidget::eventFilter(oggetto, evento);
}

void PannelloOGL::cursore(int numero) { setCursor(cursoreSchermo(numero)); }
