#include "toolkit/controls/TGraphicControl.h"

#include "toolkit/input/ApplicationFilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <optional>

namespace {

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TShiftState ShiftStateOf(const QMouseEvent* event)
{
    TShiftState shift;
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (keys & Qt::ShiftModifier)
        shift.Include(ssShift);
    if (keys & Qt::AltModifier)
        shift.Include(ssAlt);
    if (keys & Qt::ControlModifier)
        shift.Include(ssCtrl);
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        shift.Include(ssLeft);
    if (buttons & Qt::RightButton)
        shift.Include(ssRight);
    if (buttons & Qt::MiddleButton)
        shift.Include(ssMiddle);
    return shift;
}

// The part of a window that an expose event brings back. Qt 6 deprecates the
// accessor in favour of paint events, which are just what Qt leaves out
// here; the accessor is still the event's public word on it.
QRegion ExposedArea(const QExposeEvent& event)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return event.region();
    QT_WARNING_POP
}

// When a window comes back on the screen (uncovered, say) and nothing in it
// is waiting to be repainted, Qt puts back what its backing store holds
// without a paint event. Our controls draw their mouse looks outside the
// paint cycle, so that copy may show a look that a repaint would replace:
// the controls in the exposed part are scheduled for a repaint first, and
// the window's own handling of the event then paints them.
class TExposeRepaint : public QObject
{
public:
    using QObject::QObject;

protected:
    static QWidget* WidgetOf(const QWindow* handle)
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowHandle() == handle)
                return window;
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        QWidget* window = WidgetOf(static_cast<QWindow*>(watched));
        if (!window)
            return false;
        const QRegion exposed = ExposedArea(*static_cast<QExposeEvent*>(event));
        for (TGraphicControl* control : window->findChildren<TGraphicControl*>()) {
            const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
            if (control->isVisible() && exposed.intersects(area))
                control->Invalidate();
        }
        return false;
    }
};

} // namespace

TGraphicControl::TGraphicControl(QObject* owner) : TControl(nullptr, QString()), canvas(this)
{
    setMouseTracking(true);
    font.SetOnChange([this] { Invalidate(); });
    if (owner) {
        // The owner is not the parent (a control is owned by its form but may
        // sit on a panel), so it holds a token whose end ends the control.
        ownerLink = new QObject(owner);
        connect(ownerLink, &QObject::destroyed, this, [this] {
            ownerLink = nullptr;
            delete this;
        });
    }
}

TGraphicControl::~TGraphicControl()
{
    if (ownerLink) {
        disconnect(ownerLink, nullptr, this, nullptr);
        delete ownerLink;
    }
}

void TGraphicControl::SetParent(QWidget* parent)
{
    setParent(parent);
    if (parent)
        show();
}

void TGraphicControl::Invalidate()
{
    repaintPending = true;
    update();
}

void TGraphicControl::Paint() {}

TGraphicControl::TStroke::TStroke(TGraphicControl* control) : control(control)
{
    TCanvas& canvas = control->canvas;
    if (control->repaintPending && !canvas.InPaintCycle() && !canvas.InStroke())
        control->repaint();
    canvas.BeginStroke();
}

TGraphicControl::TStroke::~TStroke()
{
    control->canvas.EndStroke();
}

void TGraphicControl::MouseDown(TMouseButton, TShiftState, int, int) {}

void TGraphicControl::MouseUp(TMouseButton, TShiftState, int, int) {}

void TGraphicControl::MouseEnter() {}

void TGraphicControl::MouseLeave() {}

void TGraphicControl::paintEvent(QPaintEvent* event)
{
    // A repaint the canvas asked for only shows what it drew. Any other is
    // the toolkit's (the window uncovered, Invalidate, a resize), and that
    // one draws the control afresh through Paint. Should a toolkit repaint of
    // ours still be pending when the canvas presents outside a stroke, Qt
    // merges the two; the pending flag keeps an Invalidate from being
    // swallowed that way.
    if (!canvas.Presenting() || repaintPending) {
        repaintPending = false;
        canvas.BeginPaintCycle();
        Paint();
        canvas.EndPaintCycle();
    }
    QPainter painter(this);
    canvas.PresentTo(painter, event->rect());
}

// The events stay with the control: they do not go on to its parent.
void TGraphicControl::Press(QMouseEvent* event)
{
    captured = event->buttons() != Qt::NoButton;
    const bool secondOfDouble = PressToClick(event);
    const std::optional<TMouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    TShiftState shift = ShiftStateOf(event);
    if (secondOfDouble)
        shift.Include(ssDouble);
    const QPoint at = event->position().toPoint();
    MouseDown(*button, shift, at.x(), at.y());
}

void TGraphicControl::mousePressEvent(QMouseEvent* event)
{
    Press(event);
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    Press(event);
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    captured = event->buttons() != Qt::NoButton;
    if (!ReleaseToClick(event))
        return;
    const std::optional<TMouseButton> button = MouseButtonOf(event->button());
    if (!button)
        return;
    const QPoint at = event->position().toPoint();
    MouseUp(*button, ShiftStateOf(event), at.x(), at.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held on the control Qt keeps enter and leave events
    // back until the release; a held button must still learn that the
    // pointer has left it or come back, so the moves tell.
    if (captured)
        PointerIsInside(rect().contains(event->position().toPoint()));
}

void TGraphicControl::enterEvent(QEnterEvent*)
{
    if (!captured)
        PointerIsInside(true);
}

void TGraphicControl::leaveEvent(QEvent*)
{
    if (!captured)
        PointerIsInside(false);
}

void TGraphicControl::PointerIsInside(bool inside)
{
    if (inside == pointerInside)
        return;
    pointerInside = inside;
    if (inside)
        MouseEnter();
    else
        MouseLeave();
}

void RepaintWindowlessControlsOnExpose()
{
    InstallApplicationFilterOnce<TExposeRepaint>();
}
