// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>

namespace {

constexpr int Side = 9;
constexpr int CellCount = Side * Side;

// Registry of the grids' callbacks, keyed by widget address and shared by the factory, the tables
// and the cells. The static is built on first use. References into it go stale when a grid is
// added or removed, so none is kept across calls.
QHash<const QObject*, TGridCells>& Grids() {
    static QHash<const QObject*, TGridCells> Known;
    return Known;
}

class GridTable;

// A cell: no widget of its own, it asks the grid's functions.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(QWidget* Grid, int Index)
        : Grid(Grid)
        , Index(Index) {}

    // QPointer turns null when the widget dies. The registry test comes second, because without an
    // entry there are no callbacks to ask.
    bool isValid() const override { return Grid && Grids().contains(Grid); }
    // With no QObject behind it, a cell cannot be looked up by object; GridTable::child()
    // registers it under an id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Grid ? Grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return Grid ? QAccessible::queryAccessibleInterface(Grid) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text Kind) const override {
        if (!isValid())
            return {};
        // Reached only after isValid(), as operator[] would add an empty entry for a grid that is
        // not registered.
        const TGridCells& Cells = Grids()[Grid];
        if (Kind == QAccessible::Name)
            return Cells.Text(Index);
        // Description is optional, hence the test before the call; Text is called untested and
        // must be set.
        if (Kind == QAccessible::Description && Cells.Description)
            return Cells.Description(Index);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect Local = Grids()[Grid].Rect(Index);
        // Rect gives widget coordinates, while accessibility clients expect screen ones, so the
        // corner is mapped and the size kept.
        return {Grid->mapToGlobal(Local.topLeft()), Local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State State;
        State.focusable = true;
        State.selectable = true;
        State.selected = isSelected();
        // The keyboard focus belongs to the grid widget, so the current cell reports it on the
        // grid's behalf. isSelected() goes first: it is false once the grid is gone, which keeps
        // Grid from being dereferenced.
        State.focused = isSelected() && Grid->hasFocus();
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        // The cast matters: with two base classes the table cell part lies at its own address, and
        // the caller gets only a void pointer.
        return Type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return isValid() && Grids()[Grid].Current() == Index; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Both count from 0: index 32 is row 32 / 9 = 3, column 32 % 9 = 5.
    int columnIndex() const override { return Index % Side; }
    int rowIndex() const override { return Index / Side; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<QWidget> Grid;
    int Index;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(QWidget* Grid)
        : QAccessibleWidget(Grid, QAccessible::Table) {}
    // Registered cells belong to Qt's accessibility cache, so they are given back by id. An id of
    // 0 marks a cell that was never asked for.
    ~GridTable() override {
        for (const QAccessible::Id Id : Ids)
            if (Id != 0)
                QAccessible::deleteAccessibleInterface(Id);
    }
    // A copy would hold the same ids and delete the cells a second time.
    GridTable(const GridTable&) = delete;
    GridTable& operator=(const GridTable&) = delete;

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }
    int childCount() const override { return CellCount; }
    // Cells are made on first request and found by id afterwards, so the same index gives the same
    // interface as long as the table lives. Ids is mutable because this happens in a const method.
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= CellCount)
            return nullptr;
        auto& Id = Ids[static_cast<std::size_t>(Index)];
        if (Id == 0)
            Id = QAccessible::registerAccessibleInterface(new GridCell(widget(), Index));
        return QAccessible::accessibleInterface(Id);
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (int Index = 0; Index < CellCount; ++Index)
            if (Ids[static_cast<std::size_t>(Index)] != 0 && child(Index) == Child)
                return Index;
        return -1;
    }
    // Takes screen coordinates. A point that no cell's rectangle contains, such as one on a gap or
    // margin, gives null.
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Local = widget()->mapFromGlobal(QPoint(X, Y));
        for (int Index = 0; Index < CellCount; ++Index)
            if (Cells().Rect(Index).contains(Local))
                return child(Index);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int Current = Cells().Current();
        return widget()->hasFocus() && Current >= 0 ? child(Current) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        // Row and column are checked apart, since the index alone would not show the error: row 0,
        // column 9 gives 9, the first cell of row 1.
        return Row >= 0 && Row < Side && Column >= 0 && Column < Side ? child(Row * Side + Column)
                                                                      : nullptr;
    }
    // The current cell counts as the whole selection, so there is one selected cell or, when
    // Current() is negative, none.
    int selectedCellCount() const override { return Cells().Current() >= 0 ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int Current = Cells().Current();
        return Current >= 0 ? QList<QAccessibleInterface*>{child(Current)}
                            : QList<QAccessibleInterface*>{};
    }
    QString columnDescription(int Column) const override {
        // Spoken numbers start at 1, so column 0 is "Column 1". The context string is the key
        // translations are looked up by.
        return QCoreApplication::translate("TGridTable", "Column %1").arg(Column + 1);
    }
    QString rowDescription(int Row) const override {
        return QCoreApplication::translate("TGridTable", "Row %1").arg(Row + 1);
    }
    int columnCount() const override { return Side; }
    int rowCount() const override { return Side; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // False tells the client that the request was not carried out; the selection follows Current()
    // alone.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const TGridCells& Cells() const { return Grids()[widget()]; }
    mutable std::array<QAccessible::Id, CellCount> Ids{};
};

// Qt calls this when it needs an interface for an object. Null for anything unregistered leaves
// the object to the other factories.
QAccessibleInterface* GridFactory(const QString&, QObject* Object) {
    if (auto* Grid = qobject_cast<QWidget*>(Object); Grid != nullptr && Grids().contains(Grid))
        return new GridTable(Grid);
    return nullptr;
}

// Goes through the table, which creates the cell if needed. Null when there is no interface or the
// index is out of range.
QAccessibleInterface* CellOf(QWidget* Grid, int Index) {
    QAccessibleInterface* Table = QAccessible::queryAccessibleInterface(Grid);
    return Table != nullptr ? Table->child(Index) : nullptr;
}

} // namespace

void MakeAccessibleGrid(QWidget* Grid, TGridCells Cells) {
    // The static's initializer runs once, so the factory is installed a single time however many
    // grids are made.
    static const bool Installed = [] {
        QAccessible::installFactory(GridFactory);
        return true;
    }();
    (void)Installed;
    // Must come before the query below, because GridFactory makes a table only for a registered
    // grid. A second call for the same grid replaces its callbacks.
    Grids().insert(Grid, std::move(Cells));
    // The pointer serves only as a key here. A stale entry could otherwise match a later widget at
    // the same address.
    QObject::connect(Grid, &QObject::destroyed, [Grid] { Grids().remove(Grid); });
    // An interface made for the grid before it became a table goes, so the table takes over.
    // Without a screen reader none was made, and asking would wake the accessibility for nothing.
    if (!QAccessible::isActive())
        return;
    // If nothing was cached, the query itself makes the table; the role test keeps that one.
    if (QAccessibleInterface* Made = QAccessible::queryAccessibleInterface(Grid);
        Made != nullptr && Made->role() != QAccessible::Table)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Made));
}

void TellCurrentCell(QWidget* Grid) {
    if (!QAccessible::isActive() || !Grids().contains(Grid))
        return;
    const int Current = Grids()[Grid].Current();
    if (QAccessibleInterface* Cell = Current >= 0 ? CellOf(Grid, Current) : nullptr) {
        // Focus is announced only while the grid has it, so a change made from elsewhere does not
        // pull a screen reader to the grid. The selection is announced either way.
        if (Grid->hasFocus()) {
            QAccessibleEvent Focus(Cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&Focus);
        }
        QAccessibleEvent Selected(Cell, QAccessible::Selection);
        QAccessible::updateAccessibility(&Selected);
    }
}

// A cell's content is its accessible name, hence the event. Call this after the change, since a
// listener may read the new text at once.
void TellCellChanged(QWidget* Grid, int Index) {
    if (!QAccessible::isActive() || !Grids().contains(Grid))
        return;
    if (QAccessibleInterface* Cell = CellOf(Grid, Index)) {
        QAccessibleEvent Changed(Cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&Changed);
    }
}
