<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (наибольшая совместимость)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Любой (лучший доступный)</translation>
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
        <translation>Лучшее доступное</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (наибольшая совместимость)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (лучшее качество)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Укажите адрес сервера SponsorBlock, например %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Это не веб-адрес: он должен начинаться с https:// и указывать сервер.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>все субтитры</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>субтитры %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>все субтитры в SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>субтитры %1 в SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>все субтитры в VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>субтитры %1 в VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>теги и обложка</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>без тегов</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>разделение по главам</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock: отметить</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock: вырезать</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>субтитры %1 оставлены рядом с файлом: встроить их не удалось</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>субтитры: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>субтитры рядом с файлом: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>вырезаны сегменты SponsorBlock (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>нет глав для разделения</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>разделено на 1 главу</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>разделено на %n главу</numerusform>
            <numerusform>разделено на %n главы</numerusform>
            <numerusform>разделено на %n глав</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Отмечать как главы</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Внутрь файла</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Рядом, в формате SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Рядом, в формате VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, автоматические</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Этого файла cookie больше нет — выберите его заново.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>Не удаётся прочитать файл cookie — проверьте права на его открытие.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Этот файл слишком велик для файла cookie.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Это не файл cookie в формате Netscape — экспортируйте его с помощью расширения браузера cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>В этом файле нет cookie — экспортируйте его снова, когда войдёте в аккаунт.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Скачано: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка загрузки: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показать окно</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>URL видео</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Видео не загружено</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Название видео</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Вставьте ссылку и нажмите «Загрузить»</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Автор и длительность</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Качество звука</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Только звук (без видео)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Вырезать фрагмент — перетащите маркеры</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Видео целиком</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Загрузите видео, чтобы обрезать его</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Примерный размер</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Ход загрузки</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Видео в плейлисте</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Скачать 1 видео</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Скачать %n видео</numerusform>
            <numerusform>Скачать %n видео</numerusform>
            <numerusform>Скачать %n видео</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Плейлист без названия</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Плейлист · 1 видео</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Плейлист · %n видео</numerusform>
            <numerusform>Плейлист · %n видео</numerusform>
            <numerusform>Плейлист · %n видео</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>нет изображения</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>длительность %1</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>нет кадров предпросмотра</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>недоступно для этого видео</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC и WAV сохраняют каждый бит, выбирать битрейт не нужно</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>Не удалось прочитать очередь загрузок; она начинается пустой.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>Не удалось прочитать очередь загрузок, она сохранена как %1; очередь начинается пустой.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>Не удалось прочитать 1 сохранённую загрузку.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>Не удалось прочитать %n сохранённую загрузку.</numerusform>
            <numerusform>Не удалось прочитать %n сохранённые загрузки.</numerusform>
            <numerusform>Не удалось прочитать %n сохранённых загрузок.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>Не удалось прочитать 1 сохранённую загрузку; файл очереди сохранён как %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>Не удалось прочитать %n сохранённую загрузку; файл очереди сохранён как %1.</numerusform>
            <numerusform>Не удалось прочитать %n сохранённые загрузки; файл очереди сохранён как %1.</numerusform>
            <numerusform>Не удалось прочитать %n сохранённых загрузок; файл очереди сохранён как %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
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
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>в ожидании</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>остановка</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>пауза на %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 одновременно</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Автовозобновление: вкл.</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Автовозобновление: выкл.</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Здесь пока пусто. Начатые загрузки появятся в этом списке.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: не найден</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (обновляется программой %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (рядом с программой)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (системный пакет)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (найден в PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Среда JavaScript: нет (некоторые видео YouTube могут не загружаться)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Среда JavaScript: %1 (обновляется автоматически)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Среда JavaScript: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp уже обновляется.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp будет обновлён после завершения загрузки.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Обновление yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 обновлён до версии %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 не требует обновления</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 не требует обновления (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 не обновлён: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Видео в плейлисте</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>Выбрано %1 из %2</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ничего</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Видео без названия</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>недоступно: закрыто или удалено сайтом</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>только звук</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Размер загрузки: около %1 МБ     (%2, фрагмент %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Размер загрузки: ~%1 МБ     (%2, видео целиком)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Примерный размер: неизвестен</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Примерный размер: сначала загрузите видео</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Размер загрузки: ~%1 МБ     (%2, %3 без сегментов SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>Пока браузер запущен, его файлы cookie заблокированы — закройте браузер и повторите попытку.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Файлы cookie браузера зашифрованы ключом, недоступным программе, — используйте Firefox или файл cookie.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Этого профиля браузера больше нет — выберите другой в настройках.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>Файл cookie не читается как таковой — экспортируйте его заново или выберите другой в настройках.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>Сайт хочет убедиться, что вы не бот, а это подтверждает браузер с выполненным входом.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>У этого видео возрастное ограничение, поэтому нужен браузер с выполненным входом.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Это видео только для спонсоров канала, поэтому нужен браузер со входом в аккаунт спонсора.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Это закрытое видео, загрузить его может только аккаунт с доступом к нему.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Это видео заблокировано в этой стране.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Это качество недоступно для этого видео.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>Видео по этой ссылке не найдено — эта версия движка не поддерживает этот сайт.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Для этого видео нужен вход, без браузера с выполненным входом его не прочитать.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Это видео больше недоступно.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>Не удалось связаться с сайтом. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>Не удалось загрузить ссылку: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Это не похоже на ссылку. Вставьте полный веб-адрес.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Для сайтов, требующих входа, читаются файлы cookie выбранного браузера прямо там, где он их хранит.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Вход через</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Когда окно становится активным, а в буфере обмена новая ссылка, строка состояния предлагает её загрузить.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Предлагать скопированную ссылку</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Главы, теги и обложка</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Главы с сайта, название, автор, дата и описание, а также миниатюра в качестве обложки.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Добавлять в аудиофайлы</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Добавлять в видеофайлы</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>По файлу на главу с её номером и названием, в папке с названием видео.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Разделять по главам</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Вставьте ссылку, просмотрите видео, обрежьте до нужной части и скачайте в выбранном качестве и кодеке.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Это не загрузчик для любых URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Ссылки читаются через yt-dlp, который поддерживает около 1800 медиасайтов: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud и многие другие.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>Прямые ссылки на файлы, например .zip или PDF, не поддерживаются. Если ссылку прочитать нельзя, программа так и сообщит, а не будет пытаться впустую.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Уведомлять о завершении загрузки</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Обновлять автоматически</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить сейчас</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Скачивание... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Объединение / преобразование...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Готово — %1, фрагмент %2–%3, точная обрезка, перекодированы только края</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Готово — %1, фрагмент %2–%3, перекодирован для точной обрезки</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Готово — звук сохранён в %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p — максимум, доступный для этого кодека</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Готово — %1   видео: %2   звук: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>нет папки для сохранения</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>мешает файл с таким же именем</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Это качество недоступно для этого видео — пробуем %1p.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp завершил работу, не сообщив о сохранённом файле</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>сохранённый файл отсутствует: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Обрезка...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>файл сохранён вне выбранной папки: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>Не удалось связаться со SponsorBlock: сегменты не отмечены и не удалены</translation>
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
        <translation>осталось %1</translation>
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
        <translation>в очереди</translation>
    </message>
    <message>
        <source>running</source>
        <translation>загружается</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>done</source>
        <translation>готово</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>отменено</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>Выбранный язык будет применён при следующем запуске программы.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>«%1» — не ссылка, которую программа может загрузить.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 слишком велик для файла со ссылками.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 — не ссылка и не файл со ссылками.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>В %1 нет ссылок.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>В перетащенном нет ссылок.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Загрузка и скачивание больше не используют вход.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>Теперь загрузка и скачивание выполняют вход через %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Выберите файл cookie</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Файлы cookie (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Обновить движок</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Загрузить скопированную ссылку</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>Здесь нет ссылки, которую можно перетащить</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Отпустите, чтобы загрузить ссылку</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Загружено. Это видео входит в плейлист — нажмите, чтобы загрузить весь список</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>Программа уже открыта в другом окне; начатые здесь загрузки не сохранятся до следующего запуска.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>Доступна версия %1 — нажмите, чтобы скачать</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранить в</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Загрузки, выполняется: %n</numerusform>
            <numerusform>Загрузки, выполняется: %n</numerusform>
            <numerusform>Загрузки, выполняется: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Нет URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Сначала вставьте ссылку.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Отпустите, чтобы добавить в очередь %n ссылку</numerusform>
            <numerusform>Отпустите, чтобы добавить в очередь %n ссылки</numerusform>
            <numerusform>Отпустите, чтобы добавить в очередь %n ссылок</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>Прокси работает: тестовая страница получена через него.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>Через прокси ничего не получено: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>Не удалось сохранить язык, поэтому программа запустится на нынешнем языке.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>Не удалось сохранить настройки, поэтому изменение действует только до закрытия программы.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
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
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Номер в плейлисте</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Название плейлиста</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} — не поле; доступные поля: %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Каждой { нужна своя }, а между ними — одно из полей.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Имя не может начинаться с другой папки: файлы всегда сохраняются в выбранную папку.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Имя не может содержать папку из точек: она вела бы за пределы выбранной папки.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>С обеих сторон от / нужно имя папки.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>В имени нужно {title} или {id}, чтобы у каждого видео был свой файл.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Имена файлов</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Поля в фигурных скобках заменяются данными видео; / создаёт папку внутри выбранной.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Вставить: %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Загрузите видео, чтобы увидеть, какое имя оно получит.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>Загруженное видео будет сохранено как %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>Сообщение обрезано.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>Сообщение длиннее, чем может быть ссылка.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>Сообщение не является объектом JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>В сообщении нет ссылки, которую программа может загрузить.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>Не удалось запустить программу.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (лучшее по замерам)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Адрес прокси состоит из хоста и порта, например socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>Порт прокси — число от 1 до 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Прокси с именем пользователя и паролем пока не поддерживается: пароль хранился бы открытым текстом.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Для каждой загрузки, в MB/s, если не указано KB/s; пусто — без ограничения.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничения</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Укажите скорость от 10 KB/s до 10 GB/s, например 2 MB/s или 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Проверить прокси</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Укажите адрес прокси, чтобы проверить его.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Для видео, которые сайт отдаёт множеством мелких частей: загрузка нескольких сразу скрывает ожидание перед каждой.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Фрагментов одновременно</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Проверка прокси...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Адрес прокси начинается с http:// или socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Добавьте порт прокси через двоеточие, например socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>Движок не может подключиться к прокси по https://, поэтому укажите адрес прокси с http:// или socks5://.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http или socks5 с хостом и портом; пусто — прямое подключение.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>имя %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>не более %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>через прокси</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 фрагмент за раз</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n фрагмент за раз</numerusform>
            <numerusform>%n фрагмента за раз</numerusform>
            <numerusform>%n фрагментов за раз</numerusform>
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
        <translation>По аудиокодеку</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (без потерь)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (без потерь)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Формат вывода</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 воспроизводится везде, MKV вмещает любой кодек; WebM — только видео VP9 или AV1 со звуком Opus, поэтому в форме нужно выбрать эти кодеки.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Контейнер видео</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Для загрузки аудио. FLAC и WAV сохраняют каждый бит, поэтому качество звука в форме для них не выбирается.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Формат аудио</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 видео</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Видео не выбраны</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (длительность известна для %2)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>Ещё выполняется 1 загрузка. Остановить её и выйти?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>Ещё выполняется %n загрузка. Остановить и выйти?</numerusform>
            <numerusform>Ещё выполняются %n загрузки. Остановить и выйти?</numerusform>
            <numerusform>Ещё выполняется %n загрузок. Остановить и выйти?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Остановить и выйти</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Продолжить загрузку</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp не установлен. Поместите yt-dlp.exe рядом с программой или установите его командой «pip install yt-dlp».</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp не установлен. Установите его менеджером пакетов (например, «apt install yt-dlp»).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>В очередь добавлена 1 ссылка</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Этот плейлист пуст — скачивать нечего.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Загрузка плейлиста...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Загрузка сведений о видео...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Загружено. Перетащите маркеры, чтобы обрезать, затем нажмите «Скачать».</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Загружено, но все видео в этом плейлисте закрыты или удалены.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Загружено. Выберите видео и нажмите «Скачать».</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>В очереди — начнётся после завершения текущей загрузки</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>В очередь добавлена %n ссылка</numerusform>
            <numerusform>В очередь добавлены %n ссылки</numerusform>
            <numerusform>В очередь добавлено %n ссылок</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Сначала выберите хотя бы одно видео.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>В очередь добавлено %1 в папку «%2»</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 видео</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n видео</numerusform>
            <numerusform>%n видео</numerusform>
            <numerusform>%n видео</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM поддерживает только видео VP9 или AV1: выберите один из них как видеокодек или MP4 либо MKV в настройках.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM поддерживает только звук Opus: выберите Opus как аудиокодек или MP4 либо MKV в настройках.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>Не удалось прочитать настройки; используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>Не удалось прочитать настройки, они сохранены как %1; используются значения по умолчанию.</translation>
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
        <translation>%1 (не найден)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>файл cookie</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Повторить со входом через %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Повторить с файлом cookie</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Скачано с файлом cookie — нажмите, чтобы и дальше входить с ним</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Загружено с файлом cookie — нажмите, чтобы и дальше входить с ним</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Скачано со входом через %1 — нажмите, чтобы и дальше входить через него</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Загружено со входом через %1 — нажмите, чтобы и дальше входить через него</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без входа</translation>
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
        <translation>Части видео YouTube, которые зрители отметили как рекламу спонсоров, напоминания и т. п.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Сегменты SponsorBlock</translation>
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
        <translation>Призыв к действию</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Вступление</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Концовка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Анонс</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Музыка не по теме</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Филлер</translation>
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
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Все авторские с сайта</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>для этого видео недоступны</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Язык субтитров</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Куда сохранять субтитры</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Языки загруженного видео, сначала авторские.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Загрузите видео, чтобы выбрать один из его языков.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Куда сохранять</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Переключить на тёмную тему</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Переключить на светлую тему</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
</TS>
