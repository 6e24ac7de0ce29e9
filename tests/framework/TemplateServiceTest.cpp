/*
 * Checks how comma-separated tables become typed rows, how lookups and failures are reported, and
 * how the manager loads the built-in data. A row class binds column numbers to its fields in
 * Columns, Parse fills one table per class from text, and Get, GetAll and Count read it back. The
 * service is one shared instance that keeps the first table parsed for a class, so the fixture
 * clears it around each test. Failures show up as a false or empty result together with a logged
 * error, which a scoped listener collects.
 */
#include "framework/template/TemplateService.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/template/FameObject.h"
#include "framework/template/TemplateManager.h"

namespace {

// A row with every cell kind.
class MixObject : public TemplateObject {
public:
    float rate = 0;
    std::vector<int> parts;
    std::string note;
    // Not bound to a column; PatchUp derives it from id.
    int doubled = 0;

    // Each call pairs a column index with a field, and the field's type decides how the cell text
    // is converted.
    void Columns(TemplateColumns& c) override {
        c(0, id);
        c(1, rate);
        c(2, parts);
        c(3, note);
    }
    // Relies on id being read already, so it has to run after the cells are converted: id 1 gives
    // 2.
    void PatchUp() override { doubled = id * 2; }
};

// Has the same columns but is a class of its own, which lets a test show that loading one class
// does not load another.
class OtherObject : public MixObject {};

// Collects error-level messages for as long as it is in scope. The listener captures this, so the
// object must stay where it was built, and the destructor must remove the listener before lines is
// gone.
struct ErrorLog {
    std::vector<std::string> lines;
    int id = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogLevel level) {
            if (level == engine::LogLevel::Error) lines.push_back(text);
        });
    ~ErrorLog() { engine::Log::RemoveListener(id); }
};

class TemplateServiceTest : public ::testing::Test {
protected:
    TemplateService& service = TemplateService::Instance();
    void SetUp() override { service.Clear(); }
    void TearDown() override { service.Clear(); }
};

TEST_F(TemplateServiceTest, CellsConvertByFieldType) {
    ASSERT_TRUE(
        service.Parse<MixObject>("id,rate,parts,note\r\n"
                                 "1,50%,3#x#5,hello world\r\n"
                                 "2,,,\r\n"
                                 "3,0.25, 7 ,a b\n"
                                 "\n"
                                 "4,1,1,after the stop line\n"));
    EXPECT_EQ(service.Count<MixObject>(), 3);
    const MixObject* one = service.Get<MixObject>(1);
    ASSERT_NE(one, nullptr);
    EXPECT_FLOAT_EQ(one->rate, 0.5f);
    // The cell "3#x#5" splits at "#", and the part that is not a number becomes 0.
    EXPECT_EQ(one->parts, (std::vector<int>{3, 0, 5}));
    EXPECT_EQ(one->note, "hello world");
    EXPECT_EQ(one->doubled, 2);  // PatchUp ran
    const MixObject* two = service.Get<MixObject>(2);
    ASSERT_NE(two, nullptr);
    // An empty number cell reads as -1, while an empty list cell becomes a list with a single 0.
    EXPECT_FLOAT_EQ(two->rate, -1);
    EXPECT_EQ(two->parts, (std::vector<int>{0}));
    EXPECT_EQ(two->note, "");
    EXPECT_EQ(service.Get<MixObject>(3)->parts, (std::vector<int>{7}));
    EXPECT_EQ(service.Get<MixObject>(3)->note, "a b");
    // The blank line ends the table, so row 4 is not read although it is well formed.
    EXPECT_EQ(service.Get<MixObject>(4), nullptr);
}

TEST_F(TemplateServiceTest, StopLinesAndEmptyIntCells) {
    struct Case {
        const char* text;
        int rows;
    } cases[] = {
        {"id,fame,levelId\n\n1,a,2\n", 0},          // empty second line: no rows
        {"id,fame,levelId\n1,a,\n ;\n2,b,3\n", 1},  // a line shorter than 2 stops
        {"id,fame,levelId", 0},
        {"id,fame,levelId\n1,a,2\n2,b,4", 2},
    };
    for (const auto& c : cases) {
        // Without this, the table of the previous case would stay and the new text would be
        // ignored.
        service.Clear();
        ASSERT_TRUE(service.Parse<FameObject>(c.text)) << c.text;
        EXPECT_EQ(service.Count<FameObject>(), c.rows) << c.text;
    }
    service.Clear();
    ASSERT_TRUE(service.Parse<FameObject>("id,fame,levelId\n1,a,\n"));
    EXPECT_EQ(service.Get<FameObject>(1)->levelId, -1);
}

// Loading is all or nothing: in the first and third texts row 1 is fine, yet the class stays
// unloaded. Each failure logs exactly one error, which names the class.
TEST_F(TemplateServiceTest, BadTablesLoadNothingAndSayWhy) {
    const char* bad[] = {
        "id,fame,levelId\n1,a,2\n2,b,x\n",  // not a number
        "id,fame,levelId\n1,a\n",           // missing column
        "id,fame,levelId\n1,a,2\n1,b,3\n",  // repeated id
    };
    for (const char* text : bad) {
        ErrorLog log;
        EXPECT_FALSE(service.Parse<FameObject>(text)) << text;
        EXPECT_FALSE(service.IsLoaded<FameObject>());
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_NE(log.lines[0].find("FameObject"), std::string::npos);
    }
}

TEST_F(TemplateServiceTest, FirstParseStaysAndQueriesReportMisses) {
    {
        ErrorLog log;
        EXPECT_EQ(service.Get<FameObject>(1), nullptr);
        EXPECT_FALSE(service.GetAll<FameObject>());
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines[0], "The data is not loaded yet ==>  FameObject");
    }
    ASSERT_TRUE(service.Parse<FameObject>("id,fame,levelId\n1,first,0\n"));
    // A second parse for a loaded class still returns true but changes nothing: row 1 keeps
    // "first" and the count stays at 1.
    ASSERT_TRUE(service.Parse<FameObject>("id,fame,levelId\n1,second,0\n2,x,1\n"));
    EXPECT_EQ(service.Get<FameObject>(1)->fame, "first");
    EXPECT_EQ(service.Count<FameObject>(), 1);
    EXPECT_FALSE(service.IsLoaded<OtherObject>());  // tables are per class
    auto all = service.GetAll<FameObject>();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->at(1).fame, "first");
    // Starts listening after the successful queries, so the single line expected below comes from
    // the lookup of id 9.
    ErrorLog log;
    EXPECT_EQ(service.Get<FameObject>(9), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "No data of this section ==>  FameObject    9");
}

// Everything up to the last "::" or "." is dropped, then the trailing "Object".
TEST(TemplateTableNameTest, DropsNamespaceAndObject) {
    EXPECT_EQ(TemplateTableName("FameObject"), "Fame");
    EXPECT_EQ(TemplateTableName("game::LevelObject"), "Level");
    EXPECT_EQ(TemplateTableName("VumoGames.ShopObject"), "Shop");
    EXPECT_EQ(TemplateTableName(TypeNameOf<FameObject>()), "Fame");
}

struct Sample {
    int count = 0;
    std::string title;
    void Map(engine::JsonMapper& m) {
        m("count", count);
        m("title", title);
    }
};

TEST_F(TemplateServiceTest, ManagerLoadsTheBuiltInFameLadder) {
    // The fixture has no engine of its own, so this test makes one before it asks for the manager.
    engine::Engine engine({.manualClock = true});
    TemplateManager* manager = TemplateManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->Init();
    EXPECT_EQ(manager->GetDataCount<FameObject>(), 33);
    const FameObject* first = manager->GetData<FameObject>(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levelId, 0);
    // Starts below the first row's level of 0, so the strict comparison holds for that row too.
    int previous = -1;
    auto all = manager->GetAllData<FameObject>();
    ASSERT_TRUE(all);
    for (const auto& [id, row] : *all) {
        EXPECT_GT(row.levelId, previous) << id;  // each title unlocks later than the one before
        EXPECT_FALSE(row.fame.empty());
        previous = row.levelId;
    }
    EXPECT_FALSE(manager->LoadTemplate<Sample>("NoSuchTemplate"));
}

}  // namespace
