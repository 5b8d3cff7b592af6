#include "game/garden/TreasureGrid.h"

#include "framework/core/VexaDebug.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace TreasureGrid {

namespace {

int Next(std::mt19937& random, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random);
}

// Copies of one shape are interchangeable in either orientation.
std::pair<int, int> Normalised(const TreasureShape& shape) {
    return std::minmax(shape.Width, shape.Height);
}

struct Piece {
    int Index = 0; // position in the shape list; the treasure id is Index + 1
    TreasureShape Shape;
    bool SameAsPrevious = false;
};

struct Placement {
    int Column = 0;
    int Row = 0;
    int Width = 0;
    int Height = 0;
};

// Which cells are taken, column-major as Grid.
struct Board {
    int Size = 0;
    std::vector<char> Cells;

    explicit Board(int size) : Size(size), Cells(static_cast<std::size_t>(size * size)) {}

    bool Taken(int column, int row) const { return Cells[static_cast<std::size_t>(column * Size + row)] != 0; }
    bool CanPlace(int column, int row, int width, int height) const {
        if (column + width > Size || row + height > Size)
            return false;
        for (int c = column; c < column + width; ++c)
            for (int r = row; r < row + height; ++r)
                if (Taken(c, r))
                    return false;
        return true;
    }
    void Fill(const Placement& at, char value) {
        for (int c = at.Column; c < at.Column + at.Width; ++c)
            for (int r = at.Row; r < at.Row + at.Height; ++r)
                Cells[static_cast<std::size_t>(c * Size + r)] = value;
    }
};

// The orientations of a shape, the listed one first half of the time.
std::vector<std::pair<int, int>> Orientations(const TreasureShape& shape, std::mt19937& random) {
    std::vector<std::pair<int, int>> orientations{{shape.Width, shape.Height}};
    if (shape.Width != shape.Height) {
        orientations.emplace_back(shape.Height, shape.Width);
        if (Next(random, 2) == 0)
            std::swap(orientations[0], orientations[1]);
    }
    return orientations;
}

std::string ShapesText(const std::vector<TreasureShape>& shapes) {
    std::string text;
    for (const auto& shape : shapes)
        text += (text.empty() ? "" : ", ") + std::to_string(shape.Width) + "x" + std::to_string(shape.Height);
    return text;
}

// Depth-first search over every position and orientation of each piece. Each depth shuffles its own copy of the
// position order, so a failed deeper call never reorders the positions a shallower one is walking. Two cuts keep
// it short without losing a placement: the pieces left must fit into the free cells that one of their shapes can
// still cover, and copies of one shape take ascending anchor cells (any placement can be relabelled so).
class Search {
public:
    Search(int size, std::vector<Piece> order, std::mt19937& random)
        : m_Board(size), m_Order(std::move(order)), m_Random(random), m_Placed(m_Order.size()),
          m_Anchors(m_Order.size()), m_AreaLeft(m_Order.size() + 1), m_Free(size * size) {
        for (std::size_t k = m_Order.size(); k-- > 0;)
            m_AreaLeft[k] = m_AreaLeft[k + 1] + m_Order[k].Shape.Area();
        // The distinct shapes from depth k on: the order keeps copies side by side, so each new shape starts a run.
        m_ShapesLeft.resize(m_Order.size());
        for (std::size_t k = m_Order.size(); k-- > 0;) {
            if (k + 1 < m_Order.size())
                m_ShapesLeft[k] = m_ShapesLeft[k + 1];
            if (k + 1 == m_Order.size() || !m_Order[k + 1].SameAsPrevious)
                m_ShapesLeft[k].push_back(m_Order[k].Shape);
        }
    }

    bool Run() { return PlaceNext(0); }
    bool BoundReached() const { return m_Steps > PieceSearchSteps; }
    const std::vector<Placement>& Placed() const { return m_Placed; }

private:
    bool PlaceNext(std::size_t k) {
        if (k == m_Order.size())
            return true;
        if (m_AreaLeft[k] > m_Free || m_AreaLeft[k] > CoverableCells(m_ShapesLeft[k]))
            return false;
        const int size = m_Board.Size;
        const auto orientations = Orientations(m_Order[k].Shape, m_Random);
        std::vector<int> positions(static_cast<std::size_t>(size * size));
        std::iota(positions.begin(), positions.end(), 0);
        for (int i = static_cast<int>(positions.size()) - 1; i >= 1; --i)
            std::swap(positions[static_cast<std::size_t>(i)],
                      positions[static_cast<std::size_t>(Next(m_Random, i + 1))]);
        const int firstAnchor = m_Order[k].SameAsPrevious ? m_Anchors[k - 1] + 1 : 0;

        for (const int p : positions) {
            if (p < firstAnchor)
                continue;
            for (const auto& [width, height] : orientations) {
                if (++m_Steps > PieceSearchSteps)
                    return false;
                const Placement at{p % size, p / size, width, height};
                if (!m_Board.CanPlace(at.Column, at.Row, width, height))
                    continue;
                m_Board.Fill(at, 1);
                m_Placed[k] = at;
                m_Anchors[k] = p;
                m_Free -= width * height;
                if (PlaceNext(k + 1))
                    return true;
                if (BoundReached())
                    return false;
                m_Board.Fill(at, 0);
                m_Free += width * height;
            }
        }
        return false;
    }

    // Free cells inside some empty rectangle of one of the shapes, in either orientation.
    int CoverableCells(const std::vector<TreasureShape>& shapes) {
        const int n = m_Board.Size;
        // Taken cells of the rectangle [0, column) x [0, row), column-major with a zero border.
        m_Taken.assign(static_cast<std::size_t>((n + 1) * (n + 1)), 0);
        const auto at = [n](int column, int row) { return static_cast<std::size_t>(column * (n + 1) + row); };
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r)
                m_Taken[at(c + 1, r + 1)] =
                    (m_Board.Taken(c, r) ? 1 : 0) + m_Taken[at(c, r + 1)] + m_Taken[at(c + 1, r)] - m_Taken[at(c, r)];
        m_Coverable.assign(static_cast<std::size_t>(n * n), 0);
        m_Steps += static_cast<std::int64_t>(shapes.size()) * n * n;
        for (const auto& shape : shapes) {
            for (const auto& [width, height] : {std::pair{shape.Width, shape.Height}, {shape.Height, shape.Width}}) {
                for (int c = 0; c + width <= n; ++c) {
                    for (int r = 0; r + height <= n; ++r) {
                        if (m_Taken[at(c + width, r + height)] - m_Taken[at(c, r + height)] -
                                m_Taken[at(c + width, r)] + m_Taken[at(c, r)] !=
                            0)
                            continue;
                        for (int x = c; x < c + width; ++x)
                            for (int y = r; y < r + height; ++y)
                                m_Coverable[static_cast<std::size_t>(x * n + y)] = 1;
                    }
                }
            }
        }
        return static_cast<int>(std::count(m_Coverable.begin(), m_Coverable.end(), 1));
    }

    Board m_Board;
    std::vector<Piece> m_Order;
    std::mt19937& m_Random;
    std::vector<Placement> m_Placed;
    std::vector<int> m_Anchors;
    std::vector<int> m_AreaLeft; // area of the pieces from depth k on
    std::vector<std::vector<TreasureShape>> m_ShapesLeft;
    std::vector<int> m_Taken;
    std::vector<char> m_Coverable;
    int m_Free;
    std::int64_t m_Steps = 0;
};

// The search for lists the piece search leaves unplaced within its bound, as near-full grids are. Cell by cell, row
// by row, the first free cell is the top-left cell of a piece or is left empty, so no arrangement is tried twice and
// a full grid is settled fast. Its arrangement is turned by one of the square's eight symmetries, drawn at random.
class CellSearch {
public:
    CellSearch(int size, const std::vector<Piece>& order, std::mt19937& random)
        : m_Board(size), m_Random(random), m_Placed(order.size()), m_Left(static_cast<int>(order.size())),
          m_Empty(size * size) {
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k == 0 || !order[k].SameAsPrevious)
                m_Groups.push_back({order[k].Shape, {}, 0});
            m_Groups.back().Copies.push_back(k);
            m_Empty -= order[k].Shape.Area();
        }
    }

    bool Run() {
        if (!Fill(0))
            return false;
        Turn(Next(m_Random, 8));
        return true;
    }
    bool BoundReached() const { return m_Steps > CellSearchSteps; }
    const std::vector<Placement>& Placed() const { return m_Placed; }

private:
    struct Group {
        TreasureShape Shape;
        std::vector<std::size_t> Copies; // positions in the placement order
        std::size_t Used;
    };

    bool Fill(int cell) {
        const int size = m_Board.Size;
        if (m_Left == 0)
            return true;
        while (cell < size * size && m_Board.Taken(cell % size, cell / size))
            ++cell;
        if (cell == size * size || ++m_Steps > CellSearchSteps)
            return false;
        std::vector<std::size_t> groups(m_Groups.size());
        std::iota(groups.begin(), groups.end(), 0);
        std::shuffle(groups.begin(), groups.end(), m_Random);
        for (const std::size_t g : groups) {
            Group& group = m_Groups[g];
            if (group.Used == group.Copies.size())
                continue;
            for (const auto& [width, height] : Orientations(group.Shape, m_Random)) {
                if (++m_Steps > CellSearchSteps)
                    return false;
                const Placement at{cell % size, cell / size, width, height};
                if (!m_Board.CanPlace(at.Column, at.Row, width, height))
                    continue;
                m_Board.Fill(at, 1);
                m_Placed[group.Copies[group.Used++]] = at;
                --m_Left;
                if (Fill(cell + 1))
                    return true;
                ++m_Left;
                --group.Used;
                m_Board.Fill(at, 0);
                if (BoundReached())
                    return false;
            }
        }
        if (m_Empty == 0)
            return false;
        --m_Empty;
        if (Fill(cell + 1))
            return true;
        ++m_Empty;
        return false;
    }

    // Bit 0 mirrors the columns, bit 1 the rows, bit 2 swaps rows and columns.
    void Turn(int symmetry) {
        const int last = m_Board.Size - 1;
        for (auto& at : m_Placed) {
            int c0 = at.Column, r0 = at.Row, c1 = at.Column + at.Width - 1, r1 = at.Row + at.Height - 1;
            if (symmetry & 4) {
                std::swap(c0, r0);
                std::swap(c1, r1);
            }
            if (symmetry & 1) {
                c0 = last - c0;
                c1 = last - c1;
            }
            if (symmetry & 2) {
                r0 = last - r0;
                r1 = last - r1;
            }
            at = {std::min(c0, c1), std::min(r0, r1), std::abs(c1 - c0) + 1, std::abs(r1 - r0) + 1};
        }
    }

    Board m_Board;
    std::mt19937& m_Random;
    std::vector<Group> m_Groups;
    std::vector<Placement> m_Placed;
    int m_Left;
    int m_Empty; // cells that may stay without treasure
    std::int64_t m_Steps = 0;
};

// The placement order: largest area first, copies of one shape side by side.
std::vector<Piece> PlacementOrder(const std::vector<TreasureShape>& shapes) {
    std::vector<Piece> order;
    for (std::size_t k = 0; k < shapes.size(); ++k)
        order.push_back({static_cast<int>(k), shapes[k], false});
    std::stable_sort(order.begin(), order.end(), [](const Piece& a, const Piece& b) {
        if (a.Shape.Area() != b.Shape.Area())
            return a.Shape.Area() > b.Shape.Area();
        return Normalised(a.Shape) < Normalised(b.Shape);
    });
    for (std::size_t k = 1; k < order.size(); ++k)
        order[k].SameAsPrevious = Normalised(order[k].Shape) == Normalised(order[k - 1].Shape);
    return order;
}

// Copies of one shape are placed in ascending anchor order; handing their places out at random keeps every id
// equally likely at every place.
void ShuffleCopies(const std::vector<Piece>& order, std::vector<Placement>& placed, std::mt19937& random) {
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && order[end].SameAsPrevious)
            ++end;
        for (std::size_t i = end - 1; i > start; --i)
            std::swap(placed[i],
                      placed[start + static_cast<std::size_t>(Next(random, static_cast<int>(i - start) + 1))]);
        start = end;
    }
}

} // namespace

std::vector<TreasureShape> CreateRewards(const VexaDiggingInfo& row) {
    const std::pair<int, TreasureShape> counts[] = {
        {row.OneXTwo(), {1, 2}},     {row.OneXThree(), {1, 3}},  {row.TwoXTwo(), {2, 2}},   {row.TwoXThree(), {2, 3}},
        {row.ThreeXThree(), {3, 3}}, {row.ThreeXFour(), {3, 4}}, {row.FourXFour(), {4, 4}},
    };
    std::vector<TreasureShape> shapes;
    for (const auto& [count, shape] : counts)
        for (int i = 0; i < count; ++i)
            shapes.push_back(shape);
    return shapes;
}

std::optional<DigGridData> CreateGrid(int size, const std::vector<TreasureShape>& shapes, std::mt19937& random) {
    const std::string what = "Treasure grid " + std::to_string(size) + "x" + std::to_string(size);
    if (shapes.empty() || size <= 0) {
        VexaDebug::Error(what + ": no grid, " +
                         (shapes.empty() ? "the shape list is empty" : "the size is not positive"));
        return std::nullopt;
    }
    for (const auto& shape : shapes) {
        if (shape.Width <= 0 || shape.Height <= 0) {
            VexaDebug::Error(what + ": no grid, the shapes " + ShapesText(shapes) + " hold an empty one");
            return std::nullopt;
        }
    }
    const auto order = PlacementOrder(shapes);
    std::optional<std::vector<Placement>> found;
    bool settled = false;
    if (Search search(size, order, random); search.Run())
        found = search.Placed();
    else
        settled = !search.BoundReached();
    if (!found && !settled) {
        if (CellSearch cells(size, order, random); cells.Run())
            found = cells.Placed();
        else
            settled = !cells.BoundReached();
    }
    if (!found) {
        VexaDebug::Error(what + ": no grid, the treasures " + ShapesText(shapes) +
                         (settled ? " do not fit without overlap" : " were not placed within the search bound"));
        return std::nullopt;
    }
    auto placed = *found;
    ShuffleCopies(order, placed, random);

    DigGridData grid;
    grid.Size = size;
    for (int i = 0; i < size * size; ++i) {
        grid.Grid.Add(0);
        grid.GridUnlockData.Add(0);
    }
    std::vector<DigItemData> items(shapes.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Placement& at = placed[k];
        DigItemData& item = items[static_cast<std::size_t>(order[k].Index)];
        item.ID = order[k].Index + 1;
        item.Size = at.Width * at.Height;
        item.IsRotate = at.Width < at.Height;
        for (int c = at.Column; c < at.Column + at.Width; ++c) {
            for (int r = at.Row; r < at.Row + at.Height; ++r) {
                grid.SetGrid(c, r, item.ID);
                item.Covering.Add({r, c});
            }
        }
    }
    for (auto& item : items)
        grid.Rewards.Add(item.ID, std::move(item));
    VexaDebug::Log("生成的挖宝地图 Grid:\n" + GridText(grid), VexaDebug::blackTheme, "");
    return grid;
}

std::optional<DigGridData> CreateGrid(int size, const std::vector<TreasureShape>& shapes) {
    std::random_device device;
    std::mt19937 random(device());
    return CreateGrid(size, shapes, random);
}

std::string GridText(const DigGridData& grid) {
    std::string text;
    for (int row = 0; row < grid.Size; ++row) {
        if (row > 0)
            text += '\n';
        for (int column = 0; column < grid.Size; ++column)
            text += (column > 0 ? " " : "") + std::to_string(grid.GetGrid(column, row));
    }
    return text;
}

} // namespace TreasureGrid
