/*
 * Checks that the Prefs functions act on whichever KeyValueStore is currently installed, and on a
 * fallback store of their own when none is. Values written through Prefs are read back from the
 * store itself, and the other way round, to show that nothing is kept in between. The installed
 * store is state shared by the whole process, so each test installs what it needs first. The
 * second test repeats this with a store on disk and follows a Save through to a second connection.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/store/key_value_store.h"
#include "tests/engine/store/store_test_support.h"

namespace {

using eng::KeyValueStore;
namespace Prefs = eng::Prefs;

TEST(Prefs, ForwardsToTheInstalledStoreAndFallsBackWhenItGoes) {
    Prefs::Install(nullptr);
    // Nothing installed: headless code still reads and writes somewhere.
    Prefs::SetInt("LoadSave", 2);
    EXPECT_EQ(Prefs::GetInt("LoadSave"), 2);
    // Kept by reference so the end of the test can show that Prefs returns to this same object,
    // with LoadSave still 2 in it.
    KeyValueStore& fallback = Prefs::Store();

    auto store = KeyValueStore::InMemory();
    Prefs::Install(store.get());
    EXPECT_EQ(&Prefs::Store(), store.get());
    EXPECT_EQ(Prefs::GetFloat("Sensivity", 0.7f), 0.7f);
    Prefs::SetFloat("Sensivity", 1.7f);
    Prefs::SetString("Item_0", "Plank");
    EXPECT_EQ(store->GetFloat("Sensivity"), 1.7f);
    // Non-finite values go straight into the store, past Prefs, and must still read back as the
    // caller's default of 0.7.
    for (float bad : {std::nanf(""), INFINITY, -INFINITY}) {
        store->SetFloat("Sensivity", bad);
        EXPECT_EQ(Prefs::GetFloat("Sensivity", 0.7f), 0.7f) << bad;
    }
    EXPECT_EQ(Prefs::GetString("Item_0"), "Plank");
    EXPECT_EQ(Prefs::GetString("Item_1", "none"), "none");
    // LoadSave was written to the fallback, and installing a store copies nothing across.
    EXPECT_FALSE(Prefs::HasKey("LoadSave"));
    Prefs::DeleteKey("Item_0");
    EXPECT_FALSE(store->HasKey("Item_0"));
    Prefs::SetInt("Mission0", 1);
    Prefs::DeleteAll();
    EXPECT_EQ(store->Count(), 0u);

    // Uninstalling another store leaves this one in place.
    auto other = KeyValueStore::InMemory();
    Prefs::Uninstall(other.get());
    EXPECT_EQ(&Prefs::Store(), store.get());

    // A destroyed store must not stay installed.
    store.reset();
    EXPECT_EQ(&Prefs::Store(), &fallback);
    EXPECT_EQ(Prefs::GetInt("LoadSave"), 2);
}

TEST(Prefs, SaveCommitsTheQueueOfTheInstalledFileStore) {
    storetest::TempDir dir;
    auto store = std::move(KeyValueStore::OpenInDirectory(dir.Path().string()).store);
    ASSERT_FALSE(store->IsInMemory());
    Prefs::Install(store.get());

    Prefs::SetInt("HasSave", 2);
    Prefs::SetFloat("XPlayer", -1.f);
    EXPECT_TRUE(store->HasPendingChanges());
    const auto before = store->CommittedTransactions();
    EXPECT_TRUE(Prefs::Save());
    // Two writes but one transaction: Save commits the queued changes together.
    EXPECT_EQ(store->CommittedTransactions() - before, 1u);
    EXPECT_FALSE(store->HasPendingChanges());

    // What Save wrote is on disk for another connection, before this store closes.
    auto reader = std::move(KeyValueStore::OpenInDirectory(dir.Path().string()).store);
    EXPECT_EQ(reader->GetInt("HasSave"), 2);
    EXPECT_EQ(reader->GetFloat("XPlayer"), -1.f);
    Prefs::Install(nullptr);
}

}  // namespace
