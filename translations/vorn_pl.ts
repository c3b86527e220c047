<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (najlepsza zgodność)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Dowolny (najlepszy dostępny)</translation>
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
        <translation>Najlepsza dostępna</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (najlepsza zgodność)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (najlepsza jakość)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Podaj adres serwera SponsorBlock, np. %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>To nie jest adres internetowy – powinien zaczynać się od https:// i wskazywać serwer.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>wszystkie napisy</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>napisy %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>wszystkie napisy jako SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>napisy %1 jako SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>wszystkie napisy jako VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>napisy %1 jako VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>tagi i okładka</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>bez tagów</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>podział na rozdziały</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: oznaczanie</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: usuwanie</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>napisy %1 zostały obok pliku: nie udało się ich osadzić</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>napisy: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>napisy obok pliku: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>usunięto segmenty SponsorBlock (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>brak rozdziałów do podziału</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>podzielono na 1 rozdział</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>podzielono na %n rozdział</numerusform>
            <numerusform>podzielono na %n rozdziały</numerusform>
            <numerusform>podzielono na %n rozdziałów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Oznacz jako rozdziały</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Usuń je</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>W pliku</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Obok pliku, jako SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Obok pliku, jako VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automatyczne</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Tego pliku cookies już nie ma – wybierz go ponownie.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Nie można odczytać tego pliku cookies – sprawdź, czy masz uprawnienia do jego otwarcia.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Ten plik jest o wiele za duży jak na plik cookies.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>To nie jest plik cookies w formacie Netscape – wyeksportuj go rozszerzeniem przeglądarki typu cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Ten plik cookies nie zawiera żadnych plików cookie – wyeksportuj go ponownie po zalogowaniu.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Pobrano: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Pobieranie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Pokaż okno</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>Adres URL filmu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Nie wczytano filmu</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Tytuł filmu</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Wklej link i naciśnij Wczytaj</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Autor i długość</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Jakość dźwięku</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek audio</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Tylko dźwięk (bez obrazu)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Wytnij fragment – przeciągnij uchwyty</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Cały film</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Wczytaj film, aby go przyciąć</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Fragment</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Szacowany rozmiar</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Zapisz w</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Postęp pobierania</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Filmy na playliście</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Pobierz 1 film</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Pobierz %n film</numerusform>
            <numerusform>Pobierz %n filmy</numerusform>
            <numerusform>Pobierz %n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Playlista bez tytułu</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Playlista · 1 film</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlista · %n film</numerusform>
            <numerusform>Playlista · %n filmy</numerusform>
            <numerusform>Playlista · %n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>brak miniatury</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>długość: %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>brak klatek podglądu dla tego filmu</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>niedostępne dla tego filmu</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC i WAV zachowują każdy bit, więc nie ma bitrate&apos;u do wyboru</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>Nie udało się odczytać kolejki pobierania; kolejka będzie pusta.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>Nie udało się odczytać kolejki pobierania, więc odłożono ją jako %1; kolejka będzie pusta.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>Nie udało się odczytać 1 zapisanego pobierania.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n zapisanego pobierania.</numerusform>
            <numerusform>Nie udało się odczytać %n zapisanych pobierań.</numerusform>
            <numerusform>Nie udało się odczytać %n zapisanych pobierań.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>Nie udało się odczytać 1 zapisanego pobierania; plik kolejki zachowano jako %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>Nie udało się odczytać %n zapisanego pobierania; plik kolejki zachowano jako %1.</numerusform>
            <numerusform>Nie udało się odczytać %n zapisanych pobierań; plik kolejki zachowano jako %1.</numerusform>
            <numerusform>Nie udało się odczytać %n zapisanych pobierań; plik kolejki zachowano jako %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>zatrzymywanie</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>wstrzymano przy %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 naraz</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Wznawianie przy starcie: wł.</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Wznawianie przy starcie: wył.</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Na razie nic tu nie ma. Rozpoczęte pobierania pojawią się na tej liście.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: nie znaleziono</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (aktualizowany przez %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (obok programu)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (pakiet systemowy)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (znaleziony w PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Środowisko JavaScript: brak (niektóre filmy z YouTube mogą się nie wczytać)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Środowisko JavaScript: %1 (aktualizowane)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Środowisko JavaScript: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp jest już aktualizowany.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp zostanie zaktualizowany po zakończeniu pobierania.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Aktualizowanie yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1: zaktualizowano do wersji %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1: wersja jest aktualna</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1: wersja jest aktualna (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>Nie zaktualizowano %1: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Filmy na playliście</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>Zaznaczono %1 z %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>niedostępny</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Film bez tytułu</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>niedostępny: prywatny lub usunięty przez witrynę</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>tylko dźwięk</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Rozmiar pobierania: około %1 MB     (%2, fragment %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Rozmiar pobierania: ~%1 MB     (%2, cały film)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Szacowany rozmiar: niedostępny</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Szacowany rozmiar: najpierw wczytaj film</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Rozmiar pobierania: ~%1 MB     (%2, %3 bez segmentów SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Przeglądarka blokuje swoje pliki cookie, dopóki działa – zamknij ją i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Pliki cookie przeglądarki są zaszyfrowane kluczem, do którego program nie ma dostępu – użyj zamiast tego przeglądarki Firefox lub pliku cookies.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Tego profilu przeglądarki już nie ma – wybierz inny w Opcjach.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Tego pliku nie da się odczytać jako pliku cookies – wyeksportuj go ponownie lub wybierz inny w Opcjach.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Witryna chce się upewnić, że nie jesteś botem, a potwierdza to zalogowana przeglądarka.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Ten film ma ograniczenie wiekowe, więc wymaga zalogowanej przeglądarki.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Ten film jest tylko dla członków kanału, więc wymaga przeglądarki zalogowanej na konto członka.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Ten film jest prywatny, więc wczytać go może tylko konto, które ma do niego dostęp.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Ten film jest zablokowany w tym kraju.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Ta jakość nie jest dostępna dla tego filmu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Nie znaleziono tam filmu – ta wersja silnika nie obsługuje tej witryny.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Ten film wymaga zalogowania, więc nie da się go odczytać bez zalogowanej przeglądarki.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Ten film nie jest już dostępny.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Nie udało się połączyć z witryną. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Nie udało się wczytać tego linku: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>To nie wygląda na link. Wklej pełny adres internetowy.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Dla witryn wymagających zalogowania odczytywane są pliki cookie wybranej przeglądarki, prosto z miejsca, w którym je przechowuje.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Logowanie przez</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Gdy okno przechodzi na wierzch, a w schowku jest nowy link, pasek stanu proponuje jego wczytanie.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Proponuj skopiowany link</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Rozdziały, tagi i okładka</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Rozdziały z witryny, tytuł, autor, data i opis oraz miniatura jako okładka.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Dodawaj do plików audio</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Dodawaj do plików wideo</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Osobny plik dla każdego rozdziału, nazwany jego numerem i tytułem, w folderze o nazwie filmu.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dziel na rozdziały</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Wklej link, obejrzyj podgląd, przytnij do potrzebnego fragmentu i pobierz w wybranej jakości i kodeku.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>To nie jest program do pobierania z dowolnego adresu URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Linki są odczytywane przez yt-dlp, który obsługuje około 1800 witryn z multimediami: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud i wiele innych.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Bezpośredni link do pliku, np. .zip lub PDF, nie zostanie przyjęty. Jeśli linku nie da się odczytać, program o tym informuje, zamiast mimo to próbować.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Powiadamiaj o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Aktualizuj automatycznie</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizuj teraz</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Niepowodzenie: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Pobieranie... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Łączenie / konwertowanie...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Gotowe – %1, fragment %2–%3, wycięty dokładnie, ponownie zakodowany tylko na końcach</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Gotowe – %1, fragment %2–%3, ponownie zakodowany dla dokładnego cięcia</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Gotowe – dźwięk zapisano w %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p to najwyższa jakość dostępna dla tego kodeka</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Gotowe – %1   wideo: %2   audio: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>brak folderu do zapisu</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>istnieje już plik o tej nazwie</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Ta jakość nie jest dostępna dla tego filmu – zostanie użyta jakość %1p.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp zakończył pracę, nie zgłaszając zapisanego pliku</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>brak zapisanego pliku: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Przycinanie...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>plik zapisano poza wybranym folderem: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>Nie udało się połączyć ze SponsorBlock: żadne segmenty nie zostały oznaczone ani usunięte</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>dźwięk %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>fragment %1–%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>pozostało %1</translation>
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
        <translation>w kolejce</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymane</translation>
    </message>
    <message>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>nieudane</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>anulowane</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Program użyje wybranego języka od następnego uruchomienia.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>„%1” nie jest linkiem, który program może wczytać.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Nie udało się odczytać: %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>Plik %1 jest za duży jak na plik z linkami.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 nie jest linkiem ani plikiem z linkami.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>W pliku %1 nie ma żadnego linku.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>W upuszczonej zawartości nie ma żadnego linku.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Wczytywanie i pobieranie odbywa się teraz bez logowania.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Od teraz przy wczytywaniu i pobieraniu logowanie odbywa się przez %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Wybierz plik cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Pliki cookies (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Zaktualizuj silnik</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Wczytaj skopiowany link</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Nie ma tu linku do upuszczenia</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Upuść, aby wczytać link</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Wczytano. Ten film należy do playlisty – kliknij, aby wczytać całą listę</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Program jest już otwarty w innym oknie; rozpoczęte tutaj pobierania nie zostaną zachowane na następny raz.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>Dostępna jest wersja %1 – kliknij, aby ją pobrać</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Zapisz w</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Pobieranie, w toku: %n</numerusform>
            <numerusform>Pobieranie, w toku: %n</numerusform>
            <numerusform>Pobieranie, w toku: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Brak adresu URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Najpierw wklej link.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Upuść, aby dodać %n link do kolejki</numerusform>
            <numerusform>Upuść, aby dodać %n linki do kolejki</numerusform>
            <numerusform>Upuść, aby dodać %n linków do kolejki</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Proxy działa: strona testowa została przez nie pobrana.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Przez proxy nic nie dotarło: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Nie udało się zapisać języka, więc program uruchomi się w obecnym języku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Nie udało się zapisać opcji, więc zmiana obowiązuje tylko do zamknięcia programu.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Numer na playliście</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Tytuł playlisty</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} nie jest polem; dostępne pola to %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Każdy { wymaga swojego } wokół jednego z pól.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Nazwa nie może zaczynać się od innego folderu: pliki zawsze trafiają do wybranego folderu.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Nazwa nie może zawierać folderu złożonego z samych kropek, bo prowadziłby poza wybrany folder.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Znak / wymaga nazwy folderu po obu stronach.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Nazwa musi zawierać {title} lub {id}, aby każdy film miał własny plik.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nazwy plików</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Pola w nawiasach klamrowych przyjmują wartości z filmu; znak / tworzy folder wewnątrz wybranego.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Wstaw pole %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Wczytaj film, aby zobaczyć nazwę, jaką otrzyma.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>Wczytany film zostałby zapisany jako %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>Wiadomość została ucięta.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>Wiadomość jest dłuższa, niż może być link.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Wiadomość nie jest obiektem JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>Wiadomość nie zawiera linku, który program może wczytać.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Nie udało się uruchomić programu.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (najlepsza wg pomiarów)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Adres proxy to host i port, np. socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Port proxy to liczba od 1 do 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Proxy wymagającego nazwy użytkownika i hasła nie można jeszcze używać: dane byłyby przechowywane jawnym tekstem.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Dla każdego pobierania, w MB/s, chyba że wpiszesz KB/s; puste pole oznacza brak limitu.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Wpisz prędkość od 10 KB/s do 10 GB/s, np. 2 MB/s lub 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Sprawdź proxy</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Wpisz adres proxy, aby go sprawdzić.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Dla filmów, które witryna podaje w wielu małych fragmentach: kilka naraz skraca czekanie na każdy z nich.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmentów naraz</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Sprawdzanie proxy...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Adres proxy zaczyna się od http:// lub socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Dodaj port proxy po dwukropku, np. socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Silnik nie połączy się z proxy przez https://, więc podaj adres proxy z http:// lub socks5://.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http lub socks5 z hostem i portem; puste pole oznacza połączenie bezpośrednie.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>nazwa %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>najwyżej %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>przez proxy</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 fragment naraz</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n fragment naraz</numerusform>
            <numerusform>%n fragmenty naraz</numerusform>
            <numerusform>%n fragmentów naraz</numerusform>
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
        <translation>Zgodnie z kodekiem audio</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (bezstratny)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (bezstratny)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Format wyjściowy</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 odtworzy się wszędzie, a MKV pomieści każdy kodek; WebM przyjmuje tylko wideo VP9 lub AV1 z dźwiękiem Opus, więc takie kodeki trzeba wybrać w formularzu.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Kontener wideo</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Przy pobieraniu samego dźwięku. FLAC i WAV zachowują każdy bit, więc jakość dźwięku w formularzu nie ma dla nich znaczenia.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Format dźwięku</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 film</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Nie wybrano filmów</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (długość znana dla %2 z nich)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>Nadal trwa 1 pobieranie. Zatrzymać je i zakończyć?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>Nadal trwa %n pobieranie. Zatrzymać je i zakończyć?</numerusform>
            <numerusform>Nadal trwają %n pobierania. Zatrzymać je i zakończyć?</numerusform>
            <numerusform>Nadal trwa %n pobierań. Zatrzymać je i zakończyć?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Zatrzymaj i zakończ</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Kontynuuj pobieranie</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp nie jest zainstalowany. Umieść yt-dlp.exe obok tego programu lub zainstaluj go poleceniem „pip install yt-dlp”.</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp nie jest zainstalowany. Zainstaluj go menedżerem pakietów (na przykład „apt install yt-dlp”).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>Dodano 1 link do kolejki</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Ta playlista jest pusta – nie ma w niej nic do pobrania.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Wczytywanie playlisty...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Wczytywanie informacji o filmie...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Wczytano. Przeciągnij uchwyty, aby przyciąć, i naciśnij Pobierz.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Wczytano, ale wszystkie filmy z tej playlisty są prywatne lub usunięte.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Wczytano. Wybierz filmy i naciśnij Pobierz.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>W kolejce – rozpocznie się, gdy zakończy się trwające pobieranie</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>Dodano %n link do kolejki</numerusform>
            <numerusform>Dodano %n linki do kolejki</numerusform>
            <numerusform>Dodano %n linków do kolejki</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Najpierw wybierz co najmniej jeden film.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>Dodano do kolejki: %1 (folder „%2”)</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 film</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n film</numerusform>
            <numerusform>%n filmy</numerusform>
            <numerusform>%n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM przyjmuje tylko wideo VP9 lub AV1: wybierz jeden z nich jako kodek wideo albo MP4 lub MKV w Opcjach.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM przyjmuje tylko dźwięk Opus: wybierz Opus jako kodek audio albo MP4 lub MKV w Opcjach.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Nie udało się odczytać ustawień; używane są ustawienia domyślne.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Nie udało się odczytać ustawień, więc odłożono je jako %1; używane są ustawienia domyślne.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Plik cookies: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (nie znaleziono)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>plik cookies</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nic</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Spróbuj ponownie, logując się przez %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Spróbuj ponownie z plikiem cookies</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Pobrano z plikiem cookies – kliknij, aby nadal logować się w ten sposób</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Wczytano z plikiem cookies – kliknij, aby nadal logować się w ten sposób</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Pobrano po zalogowaniu przez %1 – kliknij, aby nadal logować się w ten sposób</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Wczytano po zalogowaniu przez %1 – kliknij, aby nadal logować się w ten sposób</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Plik cookies...</translation>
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
        <translation>Fragmenty filmów z YouTube oznaczone przez widzów jako sponsorowane, przypomnienia i tym podobne.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Segmenty SponsorBlock</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>Serwer SponsorBlock</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromocja</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Przypomnienie o interakcji</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Wstęp</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Zakończenie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Zapowiedź</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Muzyka nie na temat</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Wypełniacz</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Wszystkie z witryny</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>niedostępne dla tego filmu</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Język napisów</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Zapis napisów</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Języki wczytanego filmu, najpierw te z witryny.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Wczytaj film, aby wybrać jeden z jego języków.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Gdzie zapisać</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Przełącz na ciemny motyw</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Przełącz na jasny motyw</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
