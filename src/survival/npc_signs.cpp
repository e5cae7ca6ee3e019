/*
 * Connects a sign in the world to a panel of the run's manager, and a talk object to the lines it
 * shows. A sign looks up its kind by name when the player enters or leaves, and opens or closes
 * the matching panel. Signs and talk objects share no direct link: both read the talk counts from
 * the save, which decide whether a sign still opens and which stage of the poet's story appears.
 * Nothing here raises those counts.
 */
#include "survival/npc_signs.hpp"

#include <array>

#include "platform/scene/scene.hpp"
#include "platform/scene/schema.hpp"
#include "platform/store/save_store.hpp"
#include "platform/ui/text.hpp"
#include "shell/contacts.hpp"
#include "shell/keys/progress.hpp"
#include "world/level_manager.hpp"

namespace razmgah {
namespace {

// A sign's kind: the manager's panel that it opens and closes, and the person whose talks it counts, if any.
struct SignKind {
    std::string_view npctype;
    std::string_view npc;  // empty for the shop and the travel sign
    Ref<SceneObject> newmode_mng::*panel;
};
// The blacksmith has two signs, "shop" for the one panel and "ahangar_talk" for the conversation.
// The talk object's own name for him is "ahangar", so the two sets of names are not
// interchangeable.
constexpr SignKind sign_kinds[] = {
    {"shop", "", &newmode_mng::ui_ahangar},
    {"travel", "", &newmode_mng::ui_travel},
    {"ahangar_talk", keys::blacksmith_npc, &newmode_mng::ui_ahangar_talk},
    {"assassin", keys::assassin_npc, &newmode_mng::ui_assassin},
    {"doduk", keys::musician_npc, &newmode_mng::ui_doduk},
    {"poetry", keys::poet_npc, &newmode_mng::ui_poetry},
};

// Returns a pointer into the constant table, or null for an unknown name, which callers must test.
const SignKind* kind_of(std::string_view npctype) {
    for (const SignKind& kind : sign_kinds) {
        if (kind.npctype == npctype) return &kind;
    }
    return nullptr;
}

// The panels belong to the run's manager.
void show_panel(const Scene& scene, const SignKind& kind, bool shown) {
    // Without a manager in the scene there is no panel to switch, and the call has no effect.
    if (auto* manager = scene.find<newmode_mng>()) (manager->*kind.panel).set_active(shown);
}

using Lines = dial_newmode_shower::Lines;

// The poet's story, a stage a talk, and the two lines that each of the others always says.
// clang-format off
constexpr std::array<Lines, most_npc_talks> poet_lines{{
    {"سلام جوان چطوری ممنون میشم مزاحمم نشوی", "کاری که من دارم انجام میدم یک عملیات بسیار مخفیانه است"},
    {"اه باز که تویی لطفا مزاحمم نشو اخرای کار است", "با به پایان رسیدن این عملیات من هم مثل تو یک آدم آزاد میشوم"},
    {"اسم من کیارش است ببخشید که خودم رو قبلا معرفی نکرده بودم", "من یک شاعر از سرزمین های شرق هستم"},
    {"درست فهمیدی عملیات سری من نوشتن چندین شعر است", "من رو به این منطقه ترسناک فرستادن تا شعر بنویسم!"},
    {"من از سایه خودمم میترسم", "بعد انتظار دارن تو این منطقه که پر از قاتله شعر بنویسم!!!"},
    {"همه ی بلاهایی که سرم میاد تقصیر خودم هست", "نباید اون کار رو میکردم"},
    {"نباید کتاب شعر ملکه رو میدزدیدم", "البته هدف داشتم از این کارم"},
    {"من میخواستم شعر هایی که به خاطر مخفی ماندن واقعیت", "پاک شده بودن رو دوباره اضافه کنم"},
    {"که این کار رو هم کردم و ملکه خوشحال بود", "اما پادشاه فکر دیگری داشت"},
    {"من برای مدتی مخفی شده بودم", "از دست پادشاه که هر روز افرادش رو میفرستاد دنبال من"},
    {"اما خب بالاخره من رو گرفتن و شلاق زدن", "چند هفته تو زندان بودم و غذای خیلی کمی میخوردم"},
    {"آنجا دوباره شعر نوشتم و با بقیه زندانی ها", "آنها رو میخواندیم و سربازان نیز همین طور با ما شعر میخواندن"},
    {"شعر های من به قدری معروف شد که باز ملکه من را فراخواند", "ملکه از پادشاه درخواست کرد که من رو آزاد کند"},
    {"اما پادشاه کاملا مخالف این قضیه بود", "که اونجا که من پیشنهاد دادم من برای پادشاهی شعر میخوانم...اما در آزادی"},
    {"پادشاه فهمید که میخوام زرنگ بازی در بیاورم ", "اون من رو آزاد کرد اما من رو فرستاد به این جهنم دره"},
    {"حالا ازم خواسته که با دیدن این همه خشونت و سختی", "زندگی راحت و آسوده ای که داشتم رو درک بکنم"},
    {"هاه...شاید واقعا حق با پادشاه است", "ما آدم ها وقتی بهترین چیز ها رو داریم دنبال تغییر هستیم"},
    {"چیزی تا پایان این شعر نمانده است", "دلم برای خانه ام تنگ شده است"},
    {"وقتی برگردم فقط میخوام از زندگی لذت ببرم", "از آن شهر زیبای دوست داشتنی"},
    {"شعر من تمام شد جوان تو دیگر مرا نخواهی دید", "جنگندگی تو نیز در نوشتن شعر به من کمک کرد خداحافظ جوان"},
}};

struct Saying {
    std::string_view npctype;
    Lines lines;
};
// The poet has no row, since his lines depend on the number of talks and come from `poet_lines`.
constexpr Saying sayings[] = {
    {"doduk", {"اوه...یک ادم که بهم حمله نکرد", "شاید فکر میکنی اینجا برای من مناسب نیست اما نگران من نباش"}},
    {"assassin", {"همتون رو میکشم...", "نفسی نمیمونه براتون تا وقتی من زندم"}},
    {"ahangar", {"خوش آمدی جوان کنار آتیش بمون", "اگر دوست داری مقداری استراحت کن"}},
};
// clang-format on

}  // namespace

void SIGN_NEWMODE::describe(Schema<SIGN_NEWMODE>& schema) {
    schema.field("npctype", &SIGN_NEWMODE::npctype);
    schema.field("done_quest", &SIGN_NEWMODE::done_quest);
    schema.field("notdone_quest", &SIGN_NEWMODE::notdone_quest);
    schema.operation("musicOFF", &SIGN_NEWMODE::musicOFF);
    schema.operation("musicON", &SIGN_NEWMODE::musicON);
}

// Kinds with a person pass through the talk limit first; the shop and travel signs skip it and
// open every time.
void SIGN_NEWMODE::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    const SignKind* kind = kind_of(npctype);
    if (!kind) return;
    if (!kind->npc.empty()) {
        // Leaves before anything is touched: after 19 talks the panel still opens, after 20
        // neither the panel nor `deleter` changes.
        if (save().get(keys::npc_talks(kind->npc)) >= most_npc_talks) return;
        // Hands the manager this sign's object before the panel appears, so the manager already
        // knows which sign the talk belongs to.
        if (auto* manager = scene().find<newmode_mng>()) manager->deleter = &object();
    }
    show_panel(scene(), *kind, true);
}

// The talk count is not tested here, so a panel still closes if the last talk took place while it
// was open.
void SIGN_NEWMODE::on_trigger_exit(Collider& other) {
    if (!is_player(other)) return;
    if (const SignKind* kind = kind_of(npctype)) show_panel(scene(), *kind, false);
}

void SIGN_NEWMODE::musicOFF() {
    show_progress();
    if (auto* manager = scene().find<newmode_mng>()) manager->audiolower();
}

// The two marks are set as opposites from one comparison, so both can never be switched on by the
// same call. Kinds without a person leave them as the scene has them.
void SIGN_NEWMODE::show_progress() {
    const SignKind* kind = kind_of(npctype);
    if (!kind || kind->npc.empty()) return;
    const bool done = save().get(keys::npc_talks(kind->npc)) >= most_npc_talks;
    done_quest.set_active(done);
    notdone_quest.set_active(!done);
}

void SIGN_NEWMODE::musicON() {
    if (auto* manager = scene().find<newmode_mng>()) manager->audioupper();
}

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const Lines> dial_newmode_shower::poet_story() {
    return poet_lines;
}

// Gives null for "poetry" as well, because the poet's lines are chosen by stage in `update`.
const Lines* dial_newmode_shower::lines_of(std::string_view npctype) {
    for (const Saying& saying : sayings) {
        if (saying.npctype == npctype) return &saying.lines;
    }
    return nullptr;
}

void dial_newmode_shower::describe(Schema<dial_newmode_shower>& schema) {
    schema.field("text1", &dial_newmode_shower::text1);
    schema.field("text2", &dial_newmode_shower::text2);
    schema.field("npctype", &dial_newmode_shower::npctype);
    schema.field("a", &dial_newmode_shower::a);
    schema.field("b", &dial_newmode_shower::b);
    schema.field("c", &dial_newmode_shower::c);
    schema.field("d", &dial_newmode_shower::d);
}

// Reads all four counts afresh every frame, so a new talk shows up without any notification and
// values set from content are overwritten.
void dial_newmode_shower::update() {
    a = save().get(keys::npc_talks(keys::blacksmith_npc));
    b = save().get(keys::npc_talks(keys::assassin_npc));
    c = save().get(keys::npc_talks(keys::musician_npc));
    d = save().get(keys::npc_talks(keys::poet_npc));
    if (npctype == "poetry") {
        // Maps talks to an index from 0 to 19: counts 0 and 1 both give the first stage, 2 gives
        // the second and 20 the last. The upper test keeps the index inside the table; beyond it
        // the texts stay as they were.
        if (d <= most_npc_talks) say(poet_lines[std::size_t(std::max(d, 1) - 1)]);
        return;
    }
    // Any name other than the first two selects `c`, but an unknown one finds no lines and so says
    // nothing. Unlike the poet, these people need at least one talk before their lines are set.
    const int talks = npctype == "ahangar" ? a : npctype == "assassin" ? b : c;
    if (const Lines* lines = lines_of(npctype); lines && talks >= 1) say(*lines);
}

// Each text is optional, so a page with just one of them still shows its half.
void dial_newmode_shower::say(const Lines& lines) const {
    if (auto* first = text1.get()) first->set_text(lines.first);
    if (auto* second = text2.get()) second->set_text(lines.second);
}

}  // namespace razmgah
