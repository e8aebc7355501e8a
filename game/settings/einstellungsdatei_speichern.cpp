/*
 * Saves the settings as one encoded record stamped with the present screen size, which loading
 * compares before it accepts the values.
 */
#include "game/board/geometrie.h"
#include "game/dialogs/Dnkfehlr.h"
#include "game/files/datei_speichern.h"
#include "game/settings/einstellungsdatei.h"
#include "game/settings/einstellungssatz.h"

namespace dnk {

void EinstellungenSpeichern(const Einstellungen& e, TFehlerWin& notiz) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    const EinstellungsBytes satz = SatzKodieren(SatzAusEinstellungen(
        e, static_cast<std::int16_t>(m.cxScreen), static_cast<std::int16_t>(m.cyScreen)));
    // The notice appears only when DatenSpeichern returns false.
    if (!DatenSpeichern("DENKOMAX.CFG", satz)) SpeicherfehlerMelden(notiz, ArtEinstellungen);
}

} // namespace dnk
