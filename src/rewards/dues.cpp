/*
 * Holds a won amount as a debt in the save until it is paid. pay_later raises the debt at once and
 * starts a wait, and both that wait and settle_dues end in pay. Since pay takes no more than is
 * still due, whichever comes second finds nothing left.
 */
#include "rewards/dues.hpp"

#include <limits>

#include "platform/store/save_store.hpp"
#include "shell/keys/profile.hpp"
#include "shell/keys/rewards.hpp"

namespace razmgah {
namespace {

struct Account {
    IntKey held;
    IntKey due;
};

// By Currency.
constexpr Account accounts[] = {{keys::coin, keys::coins_due}, {keys::gem, keys::gems_due}};

void pay(SaveStore& save, const Account& account, int at_most) {
    // With 30 due and 50 asked for, 30 is paid.
    const int amount = std::min(at_most, save.get(account.due));
    if (amount <= 0) return;
    save.add(account.due, -amount);
    save.add(account.held, amount);
}

TimedRoutine pay_after(Component& payer, Account account, int amount, float delay) {
    co_await real_seconds(delay);
    pay(payer.save(), account, amount);
}

}  // namespace

void pay_later(Component& payer, Currency currency, int amount, float delay) {
    const Account& account = accounts[std::size_t(currency)];
    payer.save().set(account.due, saturating_add(std::max(payer.save().get(account.due), 0), amount));
    pay_after(payer, account, amount, delay);
}

void settle_dues(SaveStore& save) {
    for (const Account& account : accounts) pay(save, account, std::numeric_limits<int>::max());
}

}  // namespace razmgah
