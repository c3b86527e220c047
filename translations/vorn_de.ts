<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (am kompatibelsten)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Beliebig (bester verfügbarer)</translation>
    </message>
    <message>
        <source>96 kbps</source>
        <translation>96 kbps</translation>
    </message>
    <message>
        <source>128 kbps</source>
        <translation>128 kbps</translation>
    </message>
    <message>
        <source>192 kbps</source>
        <translation>192 kbps</translation>
    </message>
    <message>
        <source>256 kbps</source>
        <translation>256 kbps</translation>
    </message>
    <message>
        <source>320 kbps</source>
        <translation>320 kbps</translation>
    </message>
    <message>
        <source>Best available</source>
        <translation>Beste verfügbare</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (am kompatibelsten)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (beste Qualität)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Geben Sie die Adresse eines SponsorBlock-Servers an, etwa %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Das ist keine Webadresse – sie sollte mit https:// beginnen und einen Server nennen.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>alle Untertitel</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>Untertitel %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>alle Untertitel als SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>Untertitel %1 als SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>alle Untertitel als VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>Untertitel %1 als VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>Tags und Cover</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>keine Tags</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>nach Kapiteln aufgeteilt</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock markiert</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock entfernt</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>Untertitel %1 neben der Datei behalten: Sie ließen sich nicht einbetten</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>Untertitel: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>Untertitel neben der Datei: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>SponsorBlock-Segmente entfernt (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>keine Kapitel zum Aufteilen</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>in 1 Kapitel aufgeteilt</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>in %n Kapitel aufgeteilt</numerusform>
            <numerusform>in %n Kapitel aufgeteilt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Als Kapitel markieren</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>In die Datei</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Daneben, als SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Daneben, als VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automatisch</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Diese Cookie-Datei ist nicht mehr vorhanden – wählen Sie sie erneut aus.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Diese Cookie-Datei lässt sich nicht lesen – prüfen Sie, ob Sie sie öffnen dürfen.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Diese Datei ist viel zu groß für eine Cookie-Datei.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Das ist keine Netscape-Cookie-Datei – exportieren Sie eine mit einer cookies.txt-Browsererweiterung.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Diese Cookie-Datei enthält keine Cookies – exportieren Sie sie erneut, während Sie angemeldet sind.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>Video-URL</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Kein Video geladen</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Videotitel</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Link einfügen und auf „Laden“ klicken</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Uploader und Länge</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Audioqualität</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Nur Audio (kein Video)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Abschnitt ausschneiden – Griffe ziehen</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Ganzes Video</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Video laden, um es zuzuschneiden</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Videos in der Playlist</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>1 Video herunterladen</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>%n Video herunterladen</numerusform>
            <numerusform>%n Videos herunterladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Unbenannte Playlist</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlist · 1 Video</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n Video</numerusform>
            <numerusform>Playlist · %n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>keine Vorschaubilder für dieses Video</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>für dieses Video nicht verfügbar</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC und WAV behalten jedes Bit, daher gibt es keine Bitrate zu wählen</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>Die Download-Warteschlange konnte nicht gelesen werden; sie beginnt leer.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>Die Download-Warteschlange konnte nicht gelesen werden und wurde als %1 beiseitegelegt; sie beginnt leer.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>1 gespeicherter Download konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>%n gespeicherter Download konnte nicht gelesen werden.</numerusform>
            <numerusform>%n gespeicherte Downloads konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>1 gespeicherter Download konnte nicht gelesen werden; die Warteschlangendatei wurde als %1 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>%n gespeicherter Download konnte nicht gelesen werden; die Warteschlangendatei wurde als %1 aufbewahrt.</numerusform>
            <numerusform>%n gespeicherte Downloads konnten nicht gelesen werden; die Warteschlangendatei wurde als %1 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>wird angehalten</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>pausiert bei %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 gleichzeitig</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Beim Start fortsetzen: an</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Beim Start fortsetzen: aus</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Noch nichts hier. Gestartete Downloads erscheinen in dieser Liste.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: nicht gefunden</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (aktuell gehalten von %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (neben dem Programm)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (Systempaket)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (im PATH gefunden)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>JavaScript-Laufzeit: keine (manche YouTube-Videos laden eventuell nicht)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>JavaScript-Laufzeit: %1 (wird aktuell gehalten)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript-Laufzeit: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp wird bereits aktualisiert.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp wird aktualisiert, sobald der Download beendet ist.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>yt-dlp wird aktualisiert...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 auf %2 aktualisiert</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 ist aktuell</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 ist aktuell (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 wurde nicht aktualisiert: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Videos in der Playlist</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 von %2 ausgewählt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Unbenanntes Video</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>nicht verfügbar: privat oder von der Website entfernt</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>nur Audio</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Downloadgröße: etwa %1 MB     (%2, Abschnitt von %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Downloadgröße: ~%1 MB     (%2, ganzes Video)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Geschätzte Größe: nicht verfügbar</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Geschätzte Größe: erst ein Video laden</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Downloadgröße: ~%1 MB     (%2, %3 ohne SponsorBlock-Abschnitte)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Der Browser sperrt seine Cookies, solange er läuft – schließen Sie den Browser und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Die Cookies des Browsers sind mit einem Schlüssel gesichert, an den dieses Programm nicht herankommt – verwenden Sie stattdessen Firefox oder eine Cookie-Datei.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Dieses Browserprofil gibt es nicht mehr – wählen Sie in den Optionen ein anderes.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Die Datei lässt sich nicht als Cookie-Datei lesen – exportieren Sie sie erneut oder wählen Sie in den Optionen eine andere.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Die Website will sicher sein, dass Sie kein Bot sind, und das zeigt ein angemeldeter Browser.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Dieses Video hat eine Altersbeschränkung und braucht daher einen angemeldeten Browser.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Dieses Video ist nur für Kanalmitglieder und braucht daher den angemeldeten Browser eines Mitglieds.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Dieses Video ist privat, daher kann es nur ein Konto mit Zugriff darauf laden.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Dieses Video ist in diesem Land gesperrt.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Diese Qualität wird für dieses Video nicht angeboten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Dort wurde kein Video gefunden – diese Engine-Version unterstützt die Website nicht.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Dieses Video erfordert eine Anmeldung und lässt sich ohne angemeldeten Browser nicht lesen.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Dieses Video ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Die Website ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Der Link konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Das sieht nicht nach einem Link aus. Fügen Sie eine vollständige Webadresse ein.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Für Websites, die eine Anmeldung verlangen, werden die Cookies des gewählten Browsers dort gelesen, wo der Browser sie speichert.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Anmelden mit</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Liegt ein neuer Link in der Zwischenablage, wenn das Fenster nach vorn kommt, bietet die Statuszeile an, ihn zu laden.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Kopierte Links anbieten</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Kapitel, Tags und Cover</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Die Kapitel der Website, Titel, Uploader, Datum und Beschreibung sowie das Vorschaubild als Cover.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Zu Audiodateien hinzufügen</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Zu Videodateien hinzufügen</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Eine Datei pro Kapitel, benannt nach Nummer und Titel, in einem Ordner mit dem Namen des Videos.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Nach Kapiteln aufteilen</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Link einfügen, Vorschau ansehen, auf den gewünschten Teil zuschneiden und in der gewählten Qualität und mit dem gewählten Codec herunterladen.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Dies ist kein Downloader für beliebige URLs.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Links werden über yt-dlp gelesen, das rund 1800 Medienseiten unterstützt: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud und viele mehr.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Direkte Links auf Dateien, etwa eine .zip oder ein PDF, kann es nicht verarbeiten. Kann es einen Link nicht lesen, sagt es das, statt es trotzdem zu versuchen.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Benachrichtigen, wenn ein Download endet</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Wird heruntergeladen... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Zusammenführen / Umwandeln...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Fertig – %1, Ausschnitt %2-%3, exakt geschnitten, nur an den Enden neu kodiert</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Fertig – %1, Ausschnitt %2-%3, für einen exakten Schnitt neu kodiert</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Fertig – Audio gespeichert unter %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p war die höchste verfügbare Auflösung für diesen Codec</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Fertig – %1   Video: %2   Audio: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>kein Ordner zum Speichern</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei mit diesem Namen ist im Weg</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Diese Qualität wird für dieses Video nicht angeboten – stattdessen wird %1p versucht.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp wurde beendet, ohne eine gespeicherte Datei zu melden</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>die gespeicherte Datei fehlt: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Wird geschnitten...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>die Datei wurde außerhalb des gewählten Ordners gespeichert: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>SponsorBlock war nicht erreichbar: keine Abschnitte wurden markiert oder entfernt</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>Audio %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>Ausschnitt %1-%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 MB/s</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>in Warteschlange</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Programmstart.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>„%1“ ist kein Link, den das Programm laden kann.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 ist zu groß für eine Linkdatei.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 ist weder ein Link noch eine Linkdatei.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>%1 enthält keinen Link.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>Das Abgelegte enthält keinen Link.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Laden und Herunterladen erfolgen ab jetzt ohne Anmeldung.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Beim Laden und Herunterladen wird ab jetzt mit %1 angemeldet.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Cookie-Datei auswählen</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Engine aktualisieren</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Kopierten Link laden</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Hier ist kein Link zum Ablegen</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Ablegen, um den Link zu laden</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Geladen. Dieses Video gehört zu einer Playlist – klicken, um die ganze Liste zu laden</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Das Programm ist bereits in einem anderen Fenster geöffnet; hier gestartete Downloads werden nicht für das nächste Mal gespeichert.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>Version %1 ist verfügbar – zum Herunterladen klicken</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern in</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Downloads, %n läuft</numerusform>
            <numerusform>Downloads, %n laufen</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Keine URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Fügen Sie zuerst einen Link ein.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Ablegen, um %n Link einzureihen</numerusform>
            <numerusform>Ablegen, um %n Links einzureihen</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Der Proxy funktioniert: Eine Testseite kam darüber an.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Über den Proxy kam nichts an: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Die Sprache konnte nicht gespeichert werden, daher startet das Programm in der Sprache, die es jetzt spricht.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Die Optionen konnten nicht gespeichert werden, daher gilt die Änderung nur, bis das Programm geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Uploader</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Playlist-Index</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Playlist-Titel</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} ist kein Feld; die Felder sind %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Zu jeder { gehört eine }, mit einem der Felder dazwischen.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Ein Name kann nicht in einem anderen Ordner beginnen: Dateien landen immer im gewählten Ordner.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Ein Name darf keinen Ordner aus Punkten enthalten, denn der würde aus dem gewählten Ordner herausführen.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Ein / braucht auf beiden Seiten einen Ordnernamen.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Ein Name braucht {title} oder {id}, damit jedes Video eine eigene Datei bekommt.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Felder in geschweiften Klammern erhalten die Werte des Videos; ein / legt einen Unterordner im gewählten Ordner an.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>%1 einfügen</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Laden Sie ein Video, um den Namen zu sehen, den es bekäme.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>Das geladene Video würde so gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>Die Nachricht wurde abgeschnitten.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>Die Nachricht ist größer, als ein Link sein kann.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Die Nachricht ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>Die Nachricht enthält keinen Link, den das Programm laden kann.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Das Programm konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (laut Messung optimal)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Eine Proxy-Adresse besteht aus Host und Port, etwa socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Der Port des Proxys ist eine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Ein Proxy mit Benutzername und Passwort lässt sich noch nicht nutzen: Die Zugangsdaten würden unverschlüsselt gespeichert.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Pro Download, in MB/s, außer Sie schreiben KB/s; leer für keine Begrenzung.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Max. Geschwindigkeit</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Geben Sie eine Geschwindigkeit von 10 KB/s bis 10 GB/s ein, etwa 2 MB/s oder 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Proxy testen</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Geben Sie eine Proxy-Adresse ein, um sie zu testen.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Für Videos, die eine Website in vielen kleinen Stücken liefert: Mehrere gleichzeitig verbergen die Wartezeit vor jedem Stück.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmente gleichzeitig</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Proxy wird getestet...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Eine Proxy-Adresse beginnt mit http:// oder socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Geben Sie den Port des Proxys nach einem Doppelpunkt an, etwa socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Die Engine kann einen Proxy nicht über https:// erreichen, geben Sie daher die http://- oder socks5://-Adresse des Proxys an.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http oder socks5 mit Host und Port; leer für eine direkte Verbindung.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>Name %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>über einen Proxy</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 Fragment gleichzeitig</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n Fragment gleichzeitig</numerusform>
            <numerusform>%n Fragmente gleichzeitig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::OutputSection</name>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>MKV</source>
        <translation>MKV</translation>
    </message>
    <message>
        <source>WebM</source>
        <translation>WebM</translation>
    </message>
    <message>
        <source>As the audio codec</source>
        <translation>Wie der Audio-Codec</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (verlustfrei)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (verlustfrei)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 läuft überall und MKV nimmt jeden Codec auf; WebM nimmt nur VP9- oder AV1-Video mit Opus-Audio auf, daher müssen die Codecs im Formular dazu passen.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Video-Container</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Für Audio-Downloads. FLAC und WAV behalten jedes Bit, daher gibt es bei der Audioqualität im Formular für sie nichts zu wählen.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Audioformat</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 Video</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Keine Videos ausgewählt</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (bei %2 bekannt)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 Download läuft noch. Anhalten und beenden?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n Download läuft noch. Anhalten und beenden?</numerusform>
            <numerusform>%n Downloads laufen noch. Anhalten und beenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Anhalten und beenden</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Weiter herunterladen</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp ist nicht installiert. Legen Sie yt-dlp.exe neben dieses Programm oder installieren Sie es mit „pip install yt-dlp“.</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp ist nicht installiert. Installieren Sie es mit Ihrer Paketverwaltung (zum Beispiel „apt install yt-dlp“).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 Link eingereiht</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Diese Playlist ist leer – es gibt darin nichts herunterzuladen.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Playlist wird geladen...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Videoinfos werden geladen...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Geladen. Zum Zuschneiden die Griffe ziehen, dann „Herunterladen“.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Geladen, aber alle Videos in dieser Playlist sind privat oder entfernt.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Geladen. Videos auswählen, dann herunterladen.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>Eingereiht – startet, sobald ein laufender Download endet</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n Link eingereiht</numerusform>
            <numerusform>%n Links eingereiht</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Wählen Sie zuerst mindestens ein Video aus.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>%1 in den Ordner „%2“ eingereiht</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 Video</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n Video</numerusform>
            <numerusform>%n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM nimmt nur VP9- oder AV1-Video auf: Wählen Sie einen davon als Video-Codec oder in den Optionen MP4 bzw. MKV.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM nimmt nur Opus-Audio auf: Wählen Sie Opus als Audio-Codec oder in den Optionen MP4 bzw. MKV.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden; es gelten die Standardwerte.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden und wurden als %1 beiseitegelegt; es gelten die Standardwerte.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Cookie-Datei: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nicht gefunden)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>der Cookie-Datei</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Erneut versuchen, angemeldet mit %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Mit einer Cookie-Datei erneut versuchen</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Mit der Cookie-Datei heruntergeladen – klicken, um sich weiter damit anzumelden</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Mit der Cookie-Datei geladen – klicken, um sich weiter damit anzumelden</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Angemeldet mit %1 heruntergeladen – klicken, um sich weiter damit anzumelden</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Angemeldet mit %1 geladen – klicken, um sich weiter damit anzumelden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nicht anmelden</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Eine Cookie-Datei...</translation>
    </message>
</context>
<context>
    <name>vorn::SponsorBlockSection</name>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Parts of YouTube videos that viewers marked as sponsors, reminders and the like.</source>
        <translation>Teile von YouTube-Videos, die Zuschauer als Sponsoring, Erinnerungen und Ähnliches markiert haben.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>SponsorBlock-Segmente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>SponsorBlock-Server</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Eigenwerbung</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Interaktionserinnerung</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Musik: kein Thema</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füllmaterial</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Alle von der Website</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>für dieses Video nicht angeboten</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Untertitelsprache</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Untertitel speichern</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Die Sprachen des geladenen Videos, zuerst die von der Website.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Laden Sie ein Video, um eine seiner Sprachen zu wählen.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Zum dunklen Design wechseln</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Zum hellen Design wechseln</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
