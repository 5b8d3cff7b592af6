/*
 * Runs data tables inside a live engine world: a test writes an asset under a temporary content
 * root, asks a table to read it, then steps frames until a load event arrives. The shared fixture
 * registers an event component and a table component with the framework and copies each success or
 * failure event into one list of answers for the tests to inspect. Reads are answered on a later
 * frame, so a test that expects an answer has to run the world first. Creating, finding and
 * destroying tables takes effect at once and needs no frames.
 */
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include "tests/engine/appfw/DataTableTestRows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using datatable_test::BinaryTable;
using datatable_test::NamedRow;
using datatable_test::OtherRow;
using namespace engine::appfw;

// WriteAsset puts its files under TableTest/DataTables of the content root, so "Assets/GameMain/"
// in an asset name stands for that root. Change the two paths together.
const std::string kTables = "Assets/GameMain/TableTest/DataTables/";

// One load event, copied out of its arguments. The handlers fill it by position, so the order of
// the fields must match the order of the values they push.
struct Answer {
    bool success = false;
    // std::type_index has no default constructor, so the type of void fills the field until a
    // handler sets it.
    std::type_index rowType = typeid(void);
    std::string tableName;
    std::string assetName;
    std::string errorMessage;
    std::any userData;
    std::any sender;
};

// A content root of the test's own, removed afterwards.
struct TempContent {
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa-tables-XXXXXX").string();
        // mkdtemp creates the folder and replaces the six X characters in place, so the pattern
        // holds the real path only after this call.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Can not create a temporary content folder.");
        root = pattern;
    }
    ~TempContent() {
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor. A folder that can not be removed stays behind and does not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

class DataTableComponentTest : public ::testing::Test {
protected:
    DataTableComponentTest()
        : world({.ContentRoot = content.root}), events(std::make_shared<EventComponent>()),
          tables(std::make_shared<DataTableComponent>()) {
        Framework::Register(events);
        Framework::Register(tables);
        // The event arguments are pooled objects that go back after the event, so the handler
        // copies every value out and keeps no reference to them.
        events->Subscribe(LoadDataTableSuccessEventArgs::EventId,
                          EventHandler([this](std::any sender, GameEventArgs& e) {
                              auto& s = static_cast<LoadDataTableSuccessEventArgs&>(e);
                              answers.push_back({true, s.DataRowType(), s.DataTableName(), s.DataTableAssetName(), "",
                                                 s.UserData(), sender});
                          }));
        events->Subscribe(LoadDataTableFailureEventArgs::EventId,
                          EventHandler([this](std::any sender, GameEventArgs& e) {
                              auto& f = static_cast<LoadDataTableFailureEventArgs&>(e);
                              answers.push_back({false, f.DataRowType(), f.DataTableName(), f.DataTableAssetName(),
                                                 f.ErrorMessage(), f.UserData(), sender});
                          }));
    }

    // ASSERT_TRUE returns from this helper only: a failed write marks the test as failed, but the
    // test body runs on.
    void WriteAsset(const std::string& relative, std::string_view bytes) {
        ASSERT_TRUE(WriteFileAtomically(content.root / "TableTest/DataTables" / relative, bytes));
    }

    // Stops at the first answer or at the limit of 1.0, whichever comes first. A test that waits
    // for more than one answer needs its own condition.
    bool Answered() {
        return world.RunUntil([this] { return !answers.empty(); }, 1.0f);
    }

    // Declared before the world because the world's content root is taken from it. Members are
    // destroyed in reverse order, so the folder also outlives the world that reads from it.
    TempContent content;
    engine::testing::World world;
    std::shared_ptr<EventComponent> events;
    std::shared_ptr<DataTableComponent> tables;
    std::vector<Answer> answers;
};

TEST_F(DataTableComponentTest, TablesAreKeptPerRowTypeAndName) {
    auto first = tables->CreateDataTable<NamedRow>();
    auto named = tables->CreateDataTable<NamedRow>("Second");
    auto other = tables->CreateDataTable<OtherRow>();
    EXPECT_EQ(tables->Count(), 3);
    EXPECT_TRUE(tables->HasDataTable<NamedRow>());
    EXPECT_TRUE(tables->HasDataTable<NamedRow>("Second"));
    // "Second" exists for NamedRow but not for OtherRow: the key is the pair of row type and name,
    // so one name can serve several row types.
    EXPECT_FALSE(tables->HasDataTable<OtherRow>("Second"));
    EXPECT_EQ(tables->GetDataTable<NamedRow>(), first);
    EXPECT_EQ(tables->GetDataTable<NamedRow>("Second"), named);
    EXPECT_EQ(tables->GetDataTable<OtherRow>(), other);
    EXPECT_EQ(tables->GetDataTable<OtherRow>("Second"), nullptr);
    // The expected list is in order of creation, across row types.
    EXPECT_EQ(tables->GetAllDataTables(), (std::vector<std::shared_ptr<IDataTable>>{first, named, other}));
}

TEST_F(DataTableComponentTest, ASecondCreateOfTheSameTableFailsNamingIt) {
    auto first = tables->CreateDataTable<NamedRow>("Second");
    try {
        tables->CreateDataTable<NamedRow>("Second");
        FAIL() << "no exception";
    } catch (const engine::InvalidOperationException& e) {
        // The message names the table as row type, a dot and the table name.
        EXPECT_EQ(e.Message(), "Already exist data table 'datatable_test::NamedRow.Second'.");
    }
    EXPECT_EQ(tables->Count(), 1);
    EXPECT_EQ(tables->GetDataTable<NamedRow>("Second"), first);
}

TEST_F(DataTableComponentTest, DestroyRemovesOnlyThatTable) {
    tables->CreateDataTable<NamedRow>();
    auto named = tables->CreateDataTable<NamedRow>("Second");
    // Destroying without a name touches the unnamed table, and the one called "Second" survives. A
    // repeated destroy answers false and does not throw.
    EXPECT_TRUE(tables->DestroyDataTable<NamedRow>());
    EXPECT_FALSE(tables->DestroyDataTable<NamedRow>());
    EXPECT_FALSE(tables->HasDataTable<NamedRow>());
    EXPECT_TRUE(tables->HasDataTable<NamedRow>("Second"));
    EXPECT_TRUE(tables->DestroyDataTable(named));
    // The local pointer keeps the object alive, so this passes a valid table that the component no
    // longer holds.
    EXPECT_FALSE(tables->DestroyDataTable(named));
    EXPECT_EQ(tables->Count(), 0);
    // The name is free again.
    EXPECT_NE(tables->CreateDataTable<NamedRow>(), nullptr);
}

TEST_F(DataTableComponentTest, ReadingATextAssetAnswersOnALaterFrameWithSuccess) {
    WriteAsset("Txt/Names.txt", "#\tId\tName\n\t1\tone\n\t2\ttwo\n");
    auto table = tables->CreateDataTable<NamedRow>("Names");
    table->ReadData(kTables + "Txt/Names.txt", 100, std::string("preload"));
    // No frame has run since ReadData, so there is neither an event nor a row yet.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(table->Count(), 0);
    ASSERT_TRUE(Answered());
    ASSERT_EQ(answers.size(), 1u);
    const Answer& a = answers[0];
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.rowType, std::type_index(typeid(NamedRow)));
    EXPECT_EQ(a.tableName, "Names");
    EXPECT_EQ(a.assetName, kTables + "Txt/Names.txt");
    EXPECT_EQ(std::any_cast<std::string>(a.userData), "preload");
    // any_cast needs the exact stored type: a table made by a component sends the component itself
    // as a shared pointer.
    EXPECT_EQ(std::any_cast<std::shared_ptr<DataTableComponent>>(a.sender), tables);
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(table->GetDataRow(2)->Name(), "two");
}

TEST_F(DataTableComponentTest, ABytesAssetIsReadInTheBinaryForm) {
    const auto bytes = BinaryTable({{4, "four"}, {3, "three"}});
    // The view is given the byte count, so zero bytes in the binary form do not cut it short.
    WriteAsset("Bytes/Names.bytes", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    auto table = tables->CreateDataTable<NamedRow>();
    table->ReadData(kTables + "Bytes/Names.bytes");
    ASSERT_TRUE(Answered());
    EXPECT_TRUE(answers[0].success) << answers[0].errorMessage;
    ASSERT_EQ(table->Count(), 2);
    // File order puts id 4 first, while the minimum id is 3. The two checks tell order of reading
    // from order of id.
    EXPECT_EQ(table->GetAllDataRows()[0]->Name(), "four");
    EXPECT_EQ(table->MinIdDataRow()->Name(), "three");
}

TEST_F(DataTableComponentTest, AMissingAssetAnswersWithFailure) {
    auto table = tables->CreateDataTable<NamedRow>();
    // A lone second argument arrives as the user data. In the three-argument call of the text
    // asset test, the third one does.
    table->ReadData(kTables + "Txt/Nothing.txt", 7);
    ASSERT_TRUE(Answered());
    const Answer& a = answers[0];
    EXPECT_FALSE(a.success);
    EXPECT_EQ(a.assetName, kTables + "Txt/Nothing.txt");
    EXPECT_NE(a.errorMessage.find("does not exist"), std::string::npos) << a.errorMessage;
    EXPECT_EQ(std::any_cast<int>(a.userData), 7);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning, "Can not load data table"), 1u);
}

TEST_F(DataTableComponentTest, ABadRowAnswersWithFailureNamingTheRow) {
    WriteAsset("Txt/Broken.txt", "#\tId\tName\n\t1\tone\n\t2\tfail\n");
    auto table = tables->CreateDataTable<NamedRow>();
    table->ReadData(kTables + "Txt/Broken.txt");
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].errorMessage, "Can not parse data row 2 (line 3) of data table 'datatable_test::NamedRow'.");
}

TEST_F(DataTableComponentTest, ADuplicateIdAnswersWithFailureNamingTheId) {
    WriteAsset("Txt/Twice.txt", "\t1\tone\n\t1\tagain\n");
    auto table = tables->CreateDataTable<NamedRow>();
    table->ReadData(kTables + "Txt/Twice.txt");
    ASSERT_TRUE(Answered());
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].errorMessage, "Data table 'datatable_test::NamedRow' already has a data row with id 1; "
                                       "data row 2 (line 2) is refused.");
}

TEST_F(DataTableComponentTest, AReadForADestroyedTableIsDropped) {
    WriteAsset("Txt/Names.txt", "\t1\tone\n");
    auto table = tables->CreateDataTable<NamedRow>();
    table->ReadData(kTables + "Txt/Names.txt");
    // Destroyed before a frame has run, so the read is still pending. The local pointer keeps the
    // table alive, which shows that the read is dropped because of the destroy and not because the
    // object is gone.
    tables->DestroyDataTable<NamedRow>();
    world.RunFor(0.1f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(table->Count(), 0);
}

TEST_F(DataTableComponentTest, ATableOfNoComponentIsItsOwnSender) {
    WriteAsset("Txt/Names.txt", "\t1\tone\n");
    auto table = std::make_shared<DataTable<NamedRow>>();
    table->ReadData(kTables + "Txt/Names.txt");
    ASSERT_TRUE(Answered());
    // With no component behind it the table sends itself, stored as a pointer to IDataTable. A
    // cast to the concrete table type would throw.
    EXPECT_EQ(std::any_cast<std::shared_ptr<IDataTable>>(answers[0].sender), table);
}

TEST_F(DataTableComponentTest, AnEmptyAssetNameIsRefused) {
    auto table = tables->CreateDataTable<NamedRow>();
    // Refused inside the call itself, so no frame is run and no failure event is awaited.
    EXPECT_THROW(table->ReadData(""), engine::ArgumentException);
}

TEST_F(DataTableComponentTest, AnsweredEventsGoBackToThePool) {
    WriteAsset("Txt/Names.txt", "\t1\tone\n");
    tables->CreateDataTable<NamedRow>()->ReadData(kTables + "Txt/Names.txt");
    // The missing file gives a failure next to the success above, so both kinds of arguments are
    // taken from the pool.
    tables->CreateDataTable<OtherRow>()->ReadData(kTables + "Txt/Nothing.txt");
    ASSERT_TRUE(world.RunUntil([this] { return answers.size() == 2; }, 1.0f));
    // One more step runs after the second answer before the pool's use counts are read.
    world.Step();
    EXPECT_EQ(ReferencePool::GetInfo<LoadDataTableSuccessEventArgs>().UsingReferenceCount, 0u);
    EXPECT_EQ(ReferencePool::GetInfo<LoadDataTableFailureEventArgs>().UsingReferenceCount, 0u);
}

TEST_F(DataTableComponentTest, ShutdownDestroysEveryTable) {
    tables->CreateDataTable<NamedRow>();
    tables->CreateDataTable<OtherRow>("x");
    tables->Shutdown();
    EXPECT_EQ(tables->Count(), 0);
}

} // namespace
