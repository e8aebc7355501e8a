/*
 * Saves the settings by turning them into one record stamped with the present screen size and
 * passing its bytes, with ArtEinstellungen, to DatenSpeichern.
 */
#include "game/board/geometrie.h"
#include "game/files/datei_speichern.h"
#include "game/settings/einstellungen.h"
#include "game/settings/einstellungssatz.h"

namespace dnk {

void EinstellungenSpeichern(const Spielstand& s) {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    const EinstellungsBytes satz = SatzKodieren(SatzAusEinstellungen(
        s, static_cast<std::int16_t>(m.cxScreen), static_cast<std::int16_t>(m.cyScreen)));
    DatenSpeichern("DENKOMAX.CFG", satz, ArtEinstellungen);
}

} // namespace dnk
