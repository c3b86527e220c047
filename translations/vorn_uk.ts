<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (найкраща сумісність)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Будь-який (найкращий доступний)</translation>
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
        <translation>Найкраща доступна</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (найкраща сумісність)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (найкраща якість)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Вкажіть адресу сервера SponsorBlock, наприклад %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Це не вебадреса: вона має починатися з https:// і вказувати сервер.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>усі субтитри</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>субтитри %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>усі субтитри в SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>субтитри %1 в SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>усі субтитри в VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>субтитри %1 в VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>теги й обкладинка</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>без тегів</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>поділ за розділами</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: позначити</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: вирізати</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>субтитри %1 залишено поруч із файлом: вбудувати їх не вдалося</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>субтитри: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>субтитри поруч із файлом: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>вирізано сегменти SponsorBlock (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>немає розділів для поділу</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>поділено на 1 розділ</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>поділено на %n розділ</numerusform>
            <numerusform>поділено на %n розділи</numerusform>
            <numerusform>поділено на %n розділів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Позначати як розділи</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Усередину файлу</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Поруч, у форматі SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Поруч, у форматі VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, автоматичні</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Цього файлу cookie більше немає — виберіть його знову.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Не вдається прочитати файл cookie — перевірте права на його відкриття.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Цей файл надто великий для файлу cookie.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Це не файл cookie у форматі Netscape — експортуйте його за допомогою розширення браузера cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>У цьому файлі немає cookie — експортуйте його знову, коли ввійдете в обліковий запис.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Завантажено: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показати вікно</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>URL відео</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Відео не відкрито</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Назва відео</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Вставте посилання й натисніть «Відкрити»</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Автор і тривалість</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Якість відео</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Відеокодек</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Якість звуку</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудіокодек</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Лише звук (без відео)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Вирізати фрагмент — перетягніть повзунки</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Усе відео</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Відкрийте відео, щоб обрізати його</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Орієнтовний розмір</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Зберегти в</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Перебіг завантаження</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Відео в плейлисті</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Завантажити 1 відео</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Завантажити %n відео</numerusform>
            <numerusform>Завантажити %n відео</numerusform>
            <numerusform>Завантажити %n відео</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Плейлист без назви</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Плейлист · 1 відео</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Плейлист · %n відео</numerusform>
            <numerusform>Плейлист · %n відео</numerusform>
            <numerusform>Плейлист · %n відео</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>немає зображення</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>тривалість %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>немає кадрів попереднього перегляду</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>недоступно для цього відео</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC і WAV зберігають кожен біт, вибирати бітрейт не потрібно</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>Не вдалося прочитати чергу завантажень; вона починається порожньою.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>Не вдалося прочитати чергу завантажень, її збережено як %1; черга починається порожньою.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>Не вдалося прочитати 1 збережене завантаження.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>Не вдалося прочитати %n збережене завантаження.</numerusform>
            <numerusform>Не вдалося прочитати %n збережені завантаження.</numerusform>
            <numerusform>Не вдалося прочитати %n збережених завантажень.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>Не вдалося прочитати 1 збережене завантаження; файл черги збережено як %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>Не вдалося прочитати %n збережене завантаження; файл черги збережено як %1.</numerusform>
            <numerusform>Не вдалося прочитати %n збережені завантаження; файл черги збережено як %1.</numerusform>
            <numerusform>Не вдалося прочитати %n збережених завантажень; файл черги збережено як %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>в очікуванні</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>зупинка</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>пауза на %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Прибрати зі списку</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 одночасно</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Автовідновлення: увімк.</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Автовідновлення: вимк.</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Тут поки порожньо. Розпочаті завантаження з&apos;являться в цьому списку.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: не знайдено</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (оновлює %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (поруч із програмою)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (системний пакет)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (знайдено в PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Середовище JavaScript: немає (деякі відео YouTube можуть не відкриватися)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Середовище JavaScript: %1 (оновлюється автоматично)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Середовище JavaScript: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp вже оновлюється.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp буде оновлено після завершення завантаження.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Оновлення yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 оновлено до версії %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 не потребує оновлення</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 не потребує оновлення (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 не оновлено: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Відео в плейлисті</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>Вибрано %1 з %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Жодного</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недоступне</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Відео без назви</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>недоступне: приватне або видалене сайтом</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>лише звук</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Розмір завантаження: близько %1 МБ     (%2, фрагмент %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Розмір завантаження: ~%1 МБ     (%2, усе відео)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Орієнтовний розмір: невідомий</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Орієнтовний розмір: спершу відкрийте відео</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Розмір завантаження: ~%1 МБ     (%2, %3 без сегментів SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Поки браузер запущено, його файли cookie заблоковано — закрийте браузер і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Файли cookie браузера зашифровано ключем, недоступним програмі, — скористайтеся Firefox або файлом cookie.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Цього профілю браузера більше немає — виберіть інший у налаштуваннях.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Файл cookie не читається як такий — експортуйте його знову або виберіть інший у налаштуваннях.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Сайт хоче переконатися, що ви не бот, а це підтверджує браузер із виконаним входом.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Це відео має вікове обмеження, тож потрібен браузер із виконаним входом.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Це відео лише для спонсорів каналу, тож потрібен браузер із входом до облікового запису спонсора.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Це приватне відео, відкрити його може лише обліковий запис із доступом до нього.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Це відео заблоковано в цій країні.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Ця якість недоступна для цього відео.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>За цим посиланням відео не знайдено — ця версія рушія не підтримує цей сайт.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Для цього відео потрібен вхід, без браузера з виконаним входом його не прочитати.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Це відео більше недоступне.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Не вдалося зв&apos;язатися із сайтом. Перевірте з&apos;єднання з інтернетом і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Не вдалося відкрити посилання: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Це не схоже на посилання. Вставте повну вебадресу.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Для сайтів, що вимагають входу, читаються файли cookie вибраного браузера просто там, де він їх зберігає.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Вхід через</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Коли вікно стає активним, а в буфері обміну є нове посилання, рядок стану пропонує його відкрити.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Пропонувати скопійоване посилання</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Розділи, теги й обкладинка</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Розділи із сайту, назва, автор, дата й опис, а також мініатюра як обкладинка.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Додавати до аудіофайлів</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Додавати до відеофайлів</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Окремий файл на кожен розділ, з його номером і назвою, у теці з назвою відео.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Ділити за розділами</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Вставте посилання, перегляньте відео, обріжте до потрібної частини й завантажте у вибраній якості та кодеку.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Це не завантажувач для будь-яких URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Посилання читаються через yt-dlp, який підтримує близько 1800 медіасайтів: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud і багато інших.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Прямі посилання на файли, як-от .zip чи PDF, не підтримуються. Якщо посилання не вдається прочитати, програма так і скаже, а не намагатиметься марно.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Сповіщати про кінець завантаження</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Оновлювати автоматично</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Оновити зараз</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Завантаження... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Об&apos;єднання / перетворення...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Готово — %1, фрагмент %2–%3, точне обрізання, перекодовано лише краї</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Готово — %1, фрагмент %2–%3, перекодовано для точного обрізання</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Готово — звук збережено в %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p — максимум, доступний для цього кодека</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Готово — %1   відео: %2   звук: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>немає теки для збереження</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>заважає файл із такою самою назвою</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не вдається створити теку %1: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Ця якість недоступна для цього відео — пробуємо %1p.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp завершив роботу, не повідомивши про збережений файл</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>збережений файл відсутній: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Обрізання...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>файл збережено поза вибраною текою: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>Не вдалося зв’язатися зі SponsorBlock: сегменти не позначено й не вилучено</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>звук %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>фрагмент %1–%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>%1 MB/s</source>
        <translation>%1 МБ/с</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 КБ/с</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>у черзі</translation>
    </message>
    <message>
        <source>running</source>
        <translation>завантажується</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>на паузі</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>скасовано</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Вибрану мову буде застосовано під час наступного запуску програми.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>«%1» — не посилання, яке програма може відкрити.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не вдалося прочитати %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 завеликий для файлу з посиланнями.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 — не посилання й не файл із посиланнями.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>У %1 немає посилань.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>У перетягнутому немає посилань.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Відкриття й завантаження більше не використовують вхід.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Відтепер відкриття й завантаження виконують вхід через %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Виберіть файл cookie</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Файли cookie (*.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Оновити рушій</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Відкрити скопійоване посилання</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Тут немає посилання, яке можна перетягнути</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Відпустіть, щоб відкрити посилання</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Відкрито. Це відео входить до плейлиста — натисніть, щоб відкрити весь список</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Програму вже відкрито в іншому вікні; розпочаті тут завантаження не збережуться до наступного запуску.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>Доступна версія %1 — натисніть, щоб завантажити</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Зберегти в</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Завантаження, триває: %n</numerusform>
            <numerusform>Завантаження, триває: %n</numerusform>
            <numerusform>Завантаження, триває: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Немає URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Спершу вставте посилання.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Відпустіть, щоб додати до черги %n посилання</numerusform>
            <numerusform>Відпустіть, щоб додати до черги %n посилання</numerusform>
            <numerusform>Відпустіть, щоб додати до черги %n посилань</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Проксі працює: тестову сторінку отримано через нього.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Через проксі нічого не отримано: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Не вдалося зберегти мову, тож програма запуститься нинішньою мовою.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Не вдалося зберегти налаштування, тож зміна діятиме лише до закриття програми.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Номер у плейлисті</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} — не поле; доступні поля: %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Кожній { потрібна своя }, а між ними — одне з полів.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Назва не може починатися з іншої теки: файли завжди зберігаються у вибрану теку.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Назва не може містити теку з крапок: вона вела б за межі вибраної теки.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>З обох боків від / потрібна назва теки.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>У назві потрібне {title} або {id}, щоб кожне відео мало власний файл.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Назви файлів</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Поля у фігурних дужках замінюються даними відео; / створює теку всередині вибраної.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Вставити: %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Відкрийте відео, щоб побачити, яку назву воно отримає.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>Відкрите відео буде збережено як %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>Повідомлення обрізане.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>Повідомлення довше, ніж може бути посилання.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Повідомлення не є об&apos;єктом JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>У повідомленні немає посилання, яке програма може відкрити.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Не вдалося запустити програму.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (найкраще за вимірами)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Адреса проксі складається з хоста й порту, наприклад socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Порт проксі — число від 1 до 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Проксі з іменем користувача й паролем поки не підтримується: пароль зберігався б відкритим текстом.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Для кожного завантаження, у MB/s, якщо не вказано KB/s; порожньо — без обмеження.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без обмеження</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Обмеження швидкості</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Вкажіть швидкість від 10 KB/s до 10 GB/s, наприклад 2 MB/s або 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Проксі</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Перевірити проксі</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Вкажіть адресу проксі, щоб перевірити його.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Для відео, які сайт віддає багатьма дрібними частинами: кілька водночас приховують очікування перед кожною.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Фрагментів одночасно</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Перевірка проксі...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Адреса проксі починається з http:// або socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Додайте порт проксі через двокрапку, наприклад socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Рушій не може під&apos;єднатися до проксі через https://, тож вкажіть адресу проксі з http:// або socks5://.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http або socks5 з хостом і портом; порожньо — пряме з&apos;єднання.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>ім&apos;я %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>не більше %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>через проксі</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 фрагмент за раз</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n фрагмент за раз</numerusform>
            <numerusform>%n фрагменти за раз</numerusform>
            <numerusform>%n фрагментів за раз</numerusform>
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
        <translation>За аудіокодеком</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (без втрат)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (без втрат)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Вивід</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 відтворюється всюди, MKV вміщує будь-який кодек; WebM — лише відео VP9 або AV1 зі звуком Opus, тож у формі треба вибрати ці кодеки.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Контейнер відео</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Для завантаження аудіо. FLAC і WAV зберігають кожен біт, тож якість звуку у формі для них не вибирається.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Формат аудіо</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 відео</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Відео не вибрано</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (тривалість відома для %2)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>Ще триває 1 завантаження. Зупинити його й вийти?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>Ще триває %n завантаження. Зупинити й вийти?</numerusform>
            <numerusform>Ще тривають %n завантаження. Зупинити й вийти?</numerusform>
            <numerusform>Ще триває %n завантажень. Зупинити й вийти?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Зупинити й вийти</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Продовжити завантаження</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Початок</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кінець</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp не встановлено. Покладіть yt-dlp.exe поруч із програмою або встановіть його командою «pip install yt-dlp».</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp не встановлено. Встановіть його менеджером пакетів (наприклад, «apt install yt-dlp»).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>До черги додано 1 посилання</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Цей плейлист порожній — завантажувати нічого.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Відкриття плейлиста...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Отримання даних про відео...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Відкрито. Перетягніть повзунки, щоб обрізати, і натисніть «Завантажити».</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Відкрито, але всі відео в цьому плейлисті приватні або видалені.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Відкрито. Виберіть відео й натисніть «Завантажити».</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>У черзі — почнеться, коли завершиться поточне завантаження</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>До черги додано %n посилання</numerusform>
            <numerusform>До черги додано %n посилання</numerusform>
            <numerusform>До черги додано %n посилань</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Спершу виберіть принаймні одне відео.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>До черги додано %1 у теку «%2»</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 відео</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n відео</numerusform>
            <numerusform>%n відео</numerusform>
            <numerusform>%n відео</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM підтримує лише відео VP9 або AV1: виберіть один із них як відеокодек або MP4 чи MKV у налаштуваннях.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM підтримує лише звук Opus: виберіть Opus як аудіокодек або MP4 чи MKV у налаштуваннях.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Не вдалося прочитати налаштування; використовуються типові значення.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Не вдалося прочитати налаштування, їх збережено як %1; використовуються типові значення.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Файл cookie: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (не знайдено)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>файл cookie</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Повторити з входом через %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Повторити з файлом cookie</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Завантажено з файлом cookie — натисніть, щоб і далі входити з ним</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Відкрито з файлом cookie — натисніть, щоб і далі входити з ним</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Завантажено з входом через %1 — натисніть, щоб і далі входити через нього</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Відкрито з входом через %1 — натисніть, щоб і далі входити через нього</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без входу</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Файл cookie...</translation>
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
        <translation>Частини відео YouTube, які глядачі позначили як рекламу спонсорів, нагадування тощо.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Сегменти SponsorBlock</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>Сервер SponsorBlock</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Спонсор</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Самореклама</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Заклик до дії</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступ</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Кінцівка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Анонс</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Музика не за темою</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Філер</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Усі авторські із сайту</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>для цього відео недоступні</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Мова субтитрів</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Куди зберігати субтитри</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Мови відкритого відео, спершу авторські.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Відкрийте відео, щоб вибрати одну з його мов.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Куди зберігати</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Перейти на темну тему</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Перейти на світлу тему</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
