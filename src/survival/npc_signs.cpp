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
constexpr SignKind sign_kinds[] = {
    {"shop", "", &newmode_mng::ui_ahangar},
    {"travel", "", &newmode_mng::ui_travel},
    {"ahangar_talk", keys::blacksmith_npc, &newmode_mng::ui_ahangar_talk},
    {"assassin", keys::assassin_npc, &newmode_mng::ui_assassin},
    {"doduk", keys::musician_npc, &newmode_mng::ui_doduk},
    {"poetry", keys::poet_npc, &newmode_mng::ui_poetry},
};

const SignKind* kind_of(std::string_view npctype) {
    for (const SignKind& kind : sign_kinds) {
        if (kind.npctype == npctype) return &kind;
    }
    return nullptr;
}

// The panels belong to the run's manager.
void show_panel(const Scene& scene, const SignKind& kind, bool shown) {
    if (auto* manager = scene.find<newmode_mng>()) (manager->*kind.panel).set_active(shown);
}

using Lines = dial_newmode_shower::Lines;

constexpr std::array<Lines, most_npc_talks> poet_lines{{
    {"درود، جوان! خواهش می‌کنم آرامم بگذار.",
     "کاری که در دست دارم، رازی است سر به مُهر."},
    {"باز هم تو؟ کارم به پایان نزدیک است؛ آرامم بگذار.",
     "چون این کار سر آید، من هم چون تو آزاد می‌شوم."},
    {"نامم کیارش است؛ ببخش که پیش‌تر خود را نشناساندم.",
     "شاعری‌ام از سرزمین‌های خاور."},
    {"درست دریافتی: کار پنهانم سرودن چند شعر است.",
     "مرا به این دیار هراس فرستاده‌اند تا شعر بگویم!"},
    {"من از سایه‌ی خودم هم می‌ترسم.",
     "و چشم دارند در این دیار پر از آدم‌کش شعر بسرایم!"},
    {"هر بلایی که بر سرم آمده، از خود من است.", "نباید آن کار را می‌کردم."},
    {"نباید دفتر شعر ملکه را می‌ربودم.", "هرچند در این کار مرادی داشتم."},
    {"می‌خواستم شعرهایی را که برای پنهان ماندن حقیقت",
     "از دفتر زدوده بودند، دوباره به جای خود بنشانم."},
    {"چنین هم کردم و ملکه شادمان شد.", "اما پادشاه اندیشه‌ی دیگری در سر داشت."},
    {"چندی پنهان زیستم،",
     "از دست پادشاه که هر روز مردانش را در پی‌ام می‌فرستاد."},
    {"سرانجام گرفتارم کردند و تازیانه‌ام زدند.",
     "هفته‌ها در زندان ماندم، با نانی اندک."},
    {"در آن‌جا باز شعر گفتم و با زندانیان دیگر",
     "می‌خواندیمشان؛ نگهبانان نیز با ما هم‌آواز می‌شدند."},
    {"شعرهایم چنان بر سر زبان‌ها افتاد که ملکه باز مرا فرا خواند",
     "و از پادشاه خواست آزادم کند."},
    {"اما پادشاه هیچ تن به این کار نمی‌داد؛",
     "تا آن‌که گفتم برای پادشاهی شعر می‌خوانم... اما آزاد."},
    {"پادشاه دانست که زیرکی در کار دارم.",
     "آزادم کرد، اما مرا به این دره‌ی دوزخی فرستاد."},
    {"اکنون از من خواسته با دیدن این همه خشونت و رنج",
     "قدر زندگی آسوده‌ای را که داشتم بدانم."},
    {"آه... شاید حق با پادشاه باشد.",
     "ما آدمیان در میان بهترین‌ها هم در پی دگرگونی‌ایم."},
    {"چیزی به پایان این شعر نمانده است.", "دلم برای خانه‌ام تنگ شده است."},
    {"چون بازگردم، تنها می‌خواهم از زندگی کام بگیرم،",
     "از آن شهر زیبا و دوست‌داشتنی."},
    {"شعرم به پایان رسید، جوان؛ دیگر مرا نخواهی دید.",
     "دلاوری‌ات در سرودن این شعر یاری‌ام کرد. بدرود، جوان!"},
}};

struct Saying {
    std::string_view npctype;
    Lines lines;
};
constexpr Saying sayings[] = {
    {"doduk",
     {"آه... آدمی که به من حمله نکرد!",
      "شاید گمان کنی این‌جا جای من نیست؛ اما نگران من نباش."}},
    {"assassin",
     {"همه‌تان را می‌کشم...",
      "تا من زنده‌ام، نفسی برایتان نمی‌ماند."}},
    {"ahangar", {"خوش آمدی، جوان! کنار آتش بمان.", "اگر خواستی، کمی بیاسای."}},
};

}  // namespace

void SIGN_NEWMODE::describe(Schema<SIGN_NEWMODE>& schema) {
    schema.field("npctype", &SIGN_NEWMODE::npctype);
    schema.field("done_quest", &SIGN_NEWMODE::done_quest);
    schema.field("notdone_quest", &SIGN_NEWMODE::notdone_quest);
    schema.operation("musicOFF", &SIGN_NEWMODE::musicOFF);
    schema.operation("musicON", &SIGN_NEWMODE::musicON);
}

void SIGN_NEWMODE::on_trigger_enter(Collider& other) {
    if (!is_player(other)) return;
    const SignKind* kind = kind_of(npctype);
    if (!kind) return;
    if (!kind->npc.empty()) {
        if (save().get(keys::npc_talks(kind->npc)) >= most_npc_talks) return;
        if (auto* manager = scene().find<newmode_mng>()) manager->deleter = &object();
    }
    show_panel(scene(), *kind, true);
}

void SIGN_NEWMODE::on_trigger_exit(Collider& other) {
    if (!is_player(other)) return;
    if (const SignKind* kind = kind_of(npctype)) show_panel(scene(), *kind, false);
}

void SIGN_NEWMODE::musicOFF() {
    show_progress();
    if (auto* manager = scene().find<newmode_mng>()) manager->audiolower();
}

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

std::span<const Lines> dial_newmode_shower::poet_story() {
    return poet_lines;
}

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

void dial_newmode_shower::update() {
    a = save().get(keys::npc_talks(keys::blacksmith_npc));
    b = save().get(keys::npc_talks(keys::assassin_npc));
    c = save().get(keys::npc_talks(keys::musician_npc));
    d = save().get(keys::npc_talks(keys::poet_npc));
    if (npctype == "poetry") {
        if (d <= most_npc_talks) say(poet_lines[std::size_t(std::max(d, 1) - 1)]);
        return;
    }
    const int talks = npctype == "ahangar" ? a : npctype == "assassin" ? b : c;
    if (const Lines* lines = lines_of(npctype); lines && talks >= 1) say(*lines);
}

void dial_newmode_shower::say(const Lines& lines) const {
    if (auto* first = text1.get()) first->set_text(lines.first);
    if (auto* second = text2.get()) second->set_text(lines.second);
}

}  // namespace razmgah
