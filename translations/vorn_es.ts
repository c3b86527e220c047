<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>vorn::Choices</name>
    <message>
        <source>H.264 (most compatible)</source>
        <translation>H.264 (el más compatible)</translation>
    </message>
    <message>
        <source>Any (best available)</source>
        <translation>Cualquiera (el mejor disponible)</translation>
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
        <translation>La mejor disponible</translation>
    </message>
    <message>
        <source>AAC (most compatible)</source>
        <translation>AAC (el más compatible)</translation>
    </message>
    <message>
        <source>Opus (best quality)</source>
        <translation>Opus (la mejor calidad)</translation>
    </message>
</context>
<context>
    <name>vorn::ContentOptions</name>
    <message>
        <source>Give the address of a SponsorBlock server, such as %1.</source>
        <translation>Escribe la dirección de un servidor de SponsorBlock, como %1.</translation>
    </message>
    <message>
        <source>That isn&apos;t a web address - it should start with https:// and name a server.</source>
        <translation>Eso no es una dirección web: debe empezar por https:// e indicar un servidor.</translation>
    </message>
    <message>
        <source>subtitles all</source>
        <translation>todos los subtítulos</translation>
    </message>
    <message>
        <source>subtitles %1</source>
        <translation>subtítulos %1</translation>
    </message>
    <message>
        <source>subtitles all as SRT</source>
        <translation>todos los subtítulos en SRT</translation>
    </message>
    <message>
        <source>subtitles %1 as SRT</source>
        <translation>subtítulos %1 en SRT</translation>
    </message>
    <message>
        <source>subtitles all as VTT</source>
        <translation>todos los subtítulos en VTT</translation>
    </message>
    <message>
        <source>subtitles %1 as VTT</source>
        <translation>subtítulos %1 en VTT</translation>
    </message>
    <message>
        <source>tags and cover</source>
        <translation>etiquetas y portada</translation>
    </message>
    <message>
        <source>no tags</source>
        <translation>sin etiquetas</translation>
    </message>
    <message>
        <source>split by chapters</source>
        <translation>dividido por capítulos</translation>
    </message>
    <message>
        <source>SponsorBlock marked</source>
        <translation>SponsorBlock marcado</translation>
    </message>
    <message>
        <source>SponsorBlock removed</source>
        <translation>SponsorBlock quitado</translation>
    </message>
    <message>
        <source>subtitles %1 kept beside the file: they could not be put into it</source>
        <translation>subtítulos %1 guardados junto al archivo: no se pudieron incrustar</translation>
    </message>
    <message>
        <source>subtitles: %1</source>
        <translation>subtítulos: %1</translation>
    </message>
    <message>
        <source>subtitles beside the file: %1</source>
        <translation>subtítulos junto al archivo: %1</translation>
    </message>
    <message>
        <source>removed %1 of SponsorBlock segments</source>
        <translation>segmentos de SponsorBlock quitados (%1)</translation>
    </message>
    <message>
        <source>no chapters to split by</source>
        <translation>no hay capítulos para dividir</translation>
    </message>
    <message>
        <source>split into 1 chapter</source>
        <translation>dividido en 1 capítulo</translation>
    </message>
    <message numerus="yes">
        <source>split into %n chapters</source>
        <translation>
            <numerusform>dividido en %n capítulo</numerusform>
            <numerusform>dividido en %n capítulos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vorn::ContentSection</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Mark them as chapters</source>
        <translation>Marcarlos como capítulos</translation>
    </message>
    <message>
        <source>Remove them</source>
        <translation>Quitarlos</translation>
    </message>
    <message>
        <source>Into the file</source>
        <translation>Dentro del archivo</translation>
    </message>
    <message>
        <source>Beside it, as SRT</source>
        <translation>Al lado, como SRT</translation>
    </message>
    <message>
        <source>Beside it, as VTT</source>
        <translation>Al lado, como VTT</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automáticos</translation>
    </message>
</context>
<context>
    <name>vorn::CookieFile</name>
    <message>
        <source>That cookies file isn&apos;t there any more - choose it again.</source>
        <translation>Ese archivo de cookies ya no está; vuelve a elegirlo.</translation>
    </message>
    <message>
        <source>That cookies file can&apos;t be read - check that you may open it.</source>
        <translation>No se puede leer ese archivo de cookies; comprueba que tienes permiso para abrirlo.</translation>
    </message>
    <message>
        <source>That file is far too big to be a cookies file.</source>
        <translation>Ese archivo es demasiado grande para ser un archivo de cookies.</translation>
    </message>
    <message>
        <source>That isn&apos;t a Netscape cookies file - export one with a cookies.txt browser extension.</source>
        <translation>Eso no es un archivo de cookies de Netscape; exporta uno con una extensión de navegador cookies.txt.</translation>
    </message>
    <message>
        <source>That cookies file holds no cookies - export it again while you are signed in.</source>
        <translation>Ese archivo de cookies no contiene cookies; vuelve a exportarlo con la sesión iniciada.</translation>
    </message>
</context>
<context>
    <name>vorn::DesktopNotifier</name>
    <message>
        <source>Downloaded: %1</source>
        <translation>Descargado: %1</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>La descarga falló: %1</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar la ventana</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadForm</name>
    <message>
        <source>Video URL</source>
        <translation>URL del vídeo</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>No video loaded</source>
        <translation>Ningún vídeo cargado</translation>
    </message>
    <message>
        <source>Video title</source>
        <translation>Título del vídeo</translation>
    </message>
    <message>
        <source>Paste a link and press Load</source>
        <translation>Pega un enlace y pulsa Cargar</translation>
    </message>
    <message>
        <source>Uploader and length</source>
        <translation>Autor y duración</translation>
    </message>
    <message>
        <source>Video quality</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Audio only (no video)</source>
        <translation>Solo audio (sin vídeo)</translation>
    </message>
    <message>
        <source>Cut out a section - drag the handles</source>
        <translation>Recortar un fragmento: arrastra los tiradores</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo completo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Load a video to trim it</source>
        <translation>Carga un vídeo para recortarlo</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Fragmento</translation>
    </message>
    <message>
        <source>Estimated size</source>
        <translation>Tamaño estimado</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Download progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vídeos de la lista de reproducción</translation>
    </message>
    <message>
        <source>Download 1 video</source>
        <translation>Descargar 1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Download %n videos</source>
        <translation>
            <numerusform>Descargar %n vídeo</numerusform>
            <numerusform>Descargar %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled playlist</source>
        <translation>Lista sin título</translation>
    </message>
    <message>
        <source>Playlist · 1 video</source>
        <translation>Lista de reproducción · 1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Lista de reproducción · %n vídeo</numerusform>
            <numerusform>Lista de reproducción · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>sin imagen</translation>
    </message>
    <message>
        <source>%1 long</source>
        <translation>%1 de duración</translation>
    </message>
    <message>
        <source>no preview frames for this one</source>
        <translation>no hay fotogramas de vista previa para este vídeo</translation>
    </message>
    <message>
        <source>not available for this video</source>
        <translation>no disponible para este vídeo</translation>
    </message>
    <message>
        <source>FLAC and WAV keep every bit, so there is no bitrate to choose</source>
        <translation>FLAC y WAV conservan cada bit, así que no hay tasa de bits que elegir</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadQueue</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The download queue could not be read; it starts empty.</source>
        <translation>No se pudo leer la cola de descargas; empieza vacía.</translation>
    </message>
    <message>
        <source>The download queue could not be read and was set aside as %1; it starts empty.</source>
        <translation>No se pudo leer la cola de descargas y se apartó como %1; empieza vacía.</translation>
    </message>
    <message>
        <source>1 saved download could not be read.</source>
        <translation>No se pudo leer 1 descarga guardada.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n descarga guardada.</numerusform>
            <numerusform>No se pudieron leer %n descargas guardadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 saved download could not be read; the queue file was kept as %1.</source>
        <translation>No se pudo leer 1 descarga guardada; el archivo de la cola se conservó como %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n saved downloads could not be read; the queue file was kept as %1.</source>
        <translation>
            <numerusform>No se pudo leer %n descarga guardada; el archivo de la cola se conservó como %1.</numerusform>
            <numerusform>No se pudieron leer %n descargas guardadas; el archivo de la cola se conservó como %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
</context>
<context>
    <name>vorn::DownloadsPanel</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>stopping</source>
        <translation>deteniendo</translation>
    </message>
    <message>
        <source>paused at %1</source>
        <translation>en pausa en %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>%1 at a time</source>
        <translation>%1 a la vez</translation>
    </message>
    <message>
        <source>Resume at start: on</source>
        <translation>Reanudar al iniciar: sí</translation>
    </message>
    <message>
        <source>Resume at start: off</source>
        <translation>Reanudar al iniciar: no</translation>
    </message>
    <message>
        <source>Nothing here yet. Downloads you start appear in this list.</source>
        <translation>Aún no hay nada. Las descargas que inicies aparecen en esta lista.</translation>
    </message>
</context>
<context>
    <name>vorn::EngineFind</name>
    <message>
        <source>yt-dlp: not found</source>
        <translation>yt-dlp: no encontrado</translation>
    </message>
    <message>
        <source>yt-dlp %1 (kept up to date by %2)</source>
        <translation>yt-dlp %1 (mantenido al día por %2)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (beside the program)</source>
        <translation>yt-dlp %1 (junto al programa)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (system package)</source>
        <translation>yt-dlp %1 (paquete del sistema)</translation>
    </message>
    <message>
        <source>yt-dlp %1 (found on PATH)</source>
        <translation>yt-dlp %1 (encontrado en el PATH)</translation>
    </message>
    <message>
        <source>JavaScript runtime: none (some YouTube videos may not load)</source>
        <translation>Entorno de JavaScript: ninguno (puede que algunos vídeos de YouTube no carguen)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1 (kept up to date)</source>
        <translation>Entorno de JavaScript: %1 (mantenido al día)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Entorno de JavaScript: %1</translation>
    </message>
</context>
<context>
    <name>vorn::EngineKeeper</name>
    <message>
        <source>yt-dlp is being updated already.</source>
        <translation>yt-dlp ya se está actualizando.</translation>
    </message>
    <message>
        <source>yt-dlp will be updated when the download has finished.</source>
        <translation>yt-dlp se actualizará cuando termine la descarga.</translation>
    </message>
    <message>
        <source>Updating yt-dlp...</source>
        <translation>Actualizando yt-dlp...</translation>
    </message>
</context>
<context>
    <name>vorn::EngineUpdate</name>
    <message>
        <source>%1 updated to %2</source>
        <translation>%1 actualizado a %2</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 está al día</translation>
    </message>
    <message>
        <source>%1 is up to date (%2)</source>
        <translation>%1 está al día (%2)</translation>
    </message>
    <message>
        <source>%1 was not updated: %2</source>
        <translation>%1 no se actualizó: %2</translation>
    </message>
</context>
<context>
    <name>vorn::EntryPicker</name>
    <message>
        <source>Videos in the playlist</source>
        <translation>Vídeos de la lista de reproducción</translation>
    </message>
    <message>
        <source>%1 of %2 selected</source>
        <translation>%1 de %2 seleccionados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>unavailable</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>Untitled video</source>
        <translation>Vídeo sin título</translation>
    </message>
    <message>
        <source>unavailable: private or removed by the site</source>
        <translation>no disponible: privado o eliminado por el sitio</translation>
    </message>
</context>
<context>
    <name>vorn::Estimate</name>
    <message>
        <source>audio only</source>
        <translation>solo audio</translation>
    </message>
    <message>
        <source>Download size: roughly %1 MB     (%2, %3 section)</source>
        <translation>Tamaño de la descarga: unos %1 MB     (%2, fragmento de %3)</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, whole video)</source>
        <translation>Tamaño de la descarga: ~%1 MB     (%2, vídeo completo)</translation>
    </message>
    <message>
        <source>Estimated size: unavailable</source>
        <translation>Tamaño estimado: no disponible</translation>
    </message>
    <message>
        <source>Estimated size: load a video first</source>
        <translation>Tamaño estimado: primero carga un vídeo</translation>
    </message>
    <message>
        <source>Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)</source>
        <translation>Tamaño de la descarga: ~%1 MB     (%2, %3 sin los segmentos de SponsorBlock)</translation>
    </message>
</context>
<context>
    <name>vorn::Failures</name>
    <message>
        <source>The browser keeps its cookies locked while it runs - close the browser and try again.</source>
        <translation>El navegador bloquea sus cookies mientras está abierto; ciérralo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies are locked with a key this program can&apos;t reach - use Firefox or a cookies file instead.</source>
        <translation>Las cookies del navegador están protegidas con una clave a la que este programa no tiene acceso; usa Firefox o un archivo de cookies.</translation>
    </message>
    <message>
        <source>That browser profile isn&apos;t there any more - choose another in Options.</source>
        <translation>Ese perfil del navegador ya no existe; elige otro en Opciones.</translation>
    </message>
    <message>
        <source>The cookies file can&apos;t be read as one - export it again or choose another in Options.</source>
        <translation>El archivo no se puede leer como archivo de cookies; vuelve a exportarlo o elige otro en Opciones.</translation>
    </message>
    <message>
        <source>The site wants to be sure you&apos;re not a bot, which a signed-in browser shows.</source>
        <translation>El sitio quiere asegurarse de que no eres un bot, y eso lo demuestra un navegador con la sesión iniciada.</translation>
    </message>
    <message>
        <source>That video is age-restricted, so it needs a signed-in browser.</source>
        <translation>Ese vídeo tiene restricción de edad, así que necesita un navegador con la sesión iniciada.</translation>
    </message>
    <message>
        <source>That video is for the channel&apos;s members, so it needs their signed-in browser.</source>
        <translation>Ese vídeo es para miembros del canal, así que necesita el navegador de un miembro con la sesión iniciada.</translation>
    </message>
    <message>
        <source>That video is private, so only an account allowed to see it can load it.</source>
        <translation>Ese vídeo es privado, así que solo puede cargarlo una cuenta con permiso para verlo.</translation>
    </message>
    <message>
        <source>That video is blocked in this country.</source>
        <translation>Ese vídeo está bloqueado en este país.</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video.</source>
        <translation>Esa calidad no está disponible para este vídeo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find a video there - this engine version doesn&apos;t support that site.</source>
        <translation>No se encontró ningún vídeo ahí; esta versión del motor no admite ese sitio.</translation>
    </message>
    <message>
        <source>That video needs a sign-in, so it can&apos;t be read without a signed-in browser.</source>
        <translation>Ese vídeo requiere iniciar sesión, así que no se puede leer sin un navegador con la sesión iniciada.</translation>
    </message>
    <message>
        <source>That video isn&apos;t available any more.</source>
        <translation>Ese vídeo ya no está disponible.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the site. Check your internet connection and try again.</source>
        <translation>No se pudo conectar con el sitio. Comprueba tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load that link: %1</source>
        <translation>No se pudo cargar ese enlace: %1</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like a link. Paste a full web address.</source>
        <translation>Eso no parece un enlace. Pega una dirección web completa.</translation>
    </message>
</context>
<context>
    <name>vorn::GeneralSection</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Sites that want a signed-in user read the cookies of the browser you pick, where the browser keeps them.</source>
        <translation>Para los sitios que piden iniciar sesión, se leen las cookies del navegador que elijas, donde el navegador las guarda.</translation>
    </message>
    <message>
        <source>Sign in with</source>
        <translation>Iniciar sesión con</translation>
    </message>
    <message>
        <source>When the window comes to the front with a new link on the clipboard, the status line offers to load it.</source>
        <translation>Cuando la ventana pasa al frente con un enlace nuevo en el portapapeles, la línea de estado ofrece cargarlo.</translation>
    </message>
    <message>
        <source>Offer a link I copy</source>
        <translation>Ofrecer los enlaces copiados</translation>
    </message>
</context>
<context>
    <name>vorn::InFileSection</name>
    <message>
        <source>Chapters, tags and cover art</source>
        <translation>Capítulos, etiquetas y portada</translation>
    </message>
    <message>
        <source>The site&apos;s chapters, the title, uploader, date and description, and the thumbnail as the cover.</source>
        <translation>Los capítulos del sitio, el título, el autor, la fecha y la descripción, y la miniatura como portada.</translation>
    </message>
    <message>
        <source>Add them to audio files</source>
        <translation>Añadirlos a los archivos de audio</translation>
    </message>
    <message>
        <source>Add them to video files</source>
        <translation>Añadirlos a los archivos de vídeo</translation>
    </message>
    <message>
        <source>One file per chapter, named with its number and title, in a folder named after the video.</source>
        <translation>Un archivo por capítulo, con su número y título como nombre, en una carpeta con el nombre del vídeo.</translation>
    </message>
    <message>
        <source>Split by chapters</source>
        <translation>Dividir por capítulos</translation>
    </message>
</context>
<context>
    <name>vorn::InfoPanel</name>
    <message>
        <source>Paste a link, preview it, trim it to the part you want, and download it at the quality and codec you pick.</source>
        <translation>Pega un enlace, mira la vista previa, recorta la parte que quieras y descárgala con la calidad y el códec que elijas.</translation>
    </message>
    <message>
        <source>This is not a downloader for any URL.</source>
        <translation>Este no es un programa para descargar cualquier URL.</translation>
    </message>
    <message>
        <source>Links are read through yt-dlp, which supports around 1800 media sites: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud and many more.</source>
        <translation>Los enlaces se leen con yt-dlp, que admite unos 1800 sitios de medios: YouTube, Vimeo, Twitch, Reddit, TikTok, SoundCloud y muchos más.</translation>
    </message>
    <message>
        <source>A direct link to a file, like a .zip or a PDF, is not something it can take. If a link is not one it can read, it says so instead of trying anyway.</source>
        <translation>No admite enlaces directos a archivos, como un .zip o un PDF. Si no puede leer un enlace, lo dice en lugar de intentarlo de todos modos.</translation>
    </message>
    <message>
        <source>Notify when a download ends</source>
        <translation>Avisar cuando termine una descarga</translation>
    </message>
    <message>
        <source>Update automatically</source>
        <translation>Actualizar automáticamente</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
</context>
<context>
    <name>vorn::Job</name>
    <message>
        <source>Failed: %1</source>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>Downloading... %1</source>
        <translation>Descargando... %1</translation>
    </message>
    <message>
        <source>Merging / converting...</source>
        <translation>Uniendo / convirtiendo...</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends</source>
        <translation>Listo: %1, fragmento %2-%3, corte exacto, recodificado solo en los extremos</translation>
    </message>
    <message>
        <source>Done - %1 cut %2-%3, re-encoded for an exact cut</source>
        <translation>Listo: %1, fragmento %2-%3, recodificado para un corte exacto</translation>
    </message>
    <message>
        <source>Done - audio saved to %1</source>
        <translation>Listo: audio guardado en %1</translation>
    </message>
    <message>
        <source>%1p was the highest available for this codec</source>
        <translation>%1p era la resolución más alta disponible para este códec</translation>
    </message>
    <message>
        <source>Done - %1   video: %2   audio: %3</source>
        <translation>Listo: %1   vídeo: %2   audio: %3</translation>
    </message>
    <message>
        <source>no folder to save into</source>
        <translation>no hay carpeta donde guardar</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>That quality isn&apos;t offered for this video - trying %1p instead.</source>
        <translation>Esa calidad no está disponible para este vídeo; se probará %1p.</translation>
    </message>
    <message>
        <source>yt-dlp finished without reporting a saved file</source>
        <translation>yt-dlp terminó sin indicar ningún archivo guardado</translation>
    </message>
    <message>
        <source>the saved file is missing: %1</source>
        <translation>falta el archivo guardado: %1</translation>
    </message>
    <message>
        <source>Cutting...</source>
        <translation>Recortando...</translation>
    </message>
    <message>
        <source>the file was saved outside the chosen folder: %1</source>
        <translation>el archivo se guardó fuera de la carpeta elegida: %1</translation>
    </message>
    <message>
        <source>SponsorBlock could not be reached: no segments were marked or removed</source>
        <translation>No se pudo conectar con SponsorBlock: no se marcó ni se quitó ningún segmento</translation>
    </message>
</context>
<context>
    <name>vorn::JobText</name>
    <message>
        <source>audio %1</source>
        <translation>audio %1</translation>
    </message>
    <message>
        <source>cut %1-%2</source>
        <translation>fragmento %1-%2</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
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
        <translation>en cola</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallido</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>vorn::LanguageSection</name>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The program speaks the language you pick from its next start.</source>
        <translation>El programa usará el idioma que elijas a partir del próximo inicio.</translation>
    </message>
</context>
<context>
    <name>vorn::Links</name>
    <message>
        <source>&quot;%1&quot; is not a link the program can load.</source>
        <translation>«%1» no es un enlace que el programa pueda cargar.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of links.</source>
        <translation>%1 es demasiado grande para ser un archivo de enlaces.</translation>
    </message>
    <message>
        <source>%1 is not a link or a file of links.</source>
        <translation>%1 no es un enlace ni un archivo de enlaces.</translation>
    </message>
    <message>
        <source>There is no link in %1.</source>
        <translation>No hay ningún enlace en %1.</translation>
    </message>
    <message>
        <source>There is no link in what was dropped.</source>
        <translation>No hay ningún enlace en lo que se soltó.</translation>
    </message>
</context>
<context>
    <name>vorn::MainWindow</name>
    <message>
        <source>Loads and downloads no longer sign in.</source>
        <translation>Las cargas y descargas ya no inician sesión.</translation>
    </message>
    <message>
        <source>Loads and downloads sign in with %1 from now on.</source>
        <translation>A partir de ahora, las cargas y descargas inician sesión con %1.</translation>
    </message>
    <message>
        <source>Choose a cookies file</source>
        <translation>Elegir un archivo de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source> Update the engine</source>
        <translation> Actualizar el motor</translation>
    </message>
    <message>
        <source>Load the copied link</source>
        <translation>Cargar el enlace copiado</translation>
    </message>
    <message>
        <source>There is no link to drop here</source>
        <translation>No hay ningún enlace que soltar aquí</translation>
    </message>
    <message>
        <source>Drop to load the link</source>
        <translation>Suelta para cargar el enlace</translation>
    </message>
    <message>
        <source>Loaded. This video is in a playlist - click to load the whole list</source>
        <translation>Cargado. Este vídeo está en una lista de reproducción: haz clic para cargar la lista completa</translation>
    </message>
    <message>
        <source>The program is already open in another window; downloads started here are not kept for next time.</source>
        <translation>El programa ya está abierto en otra ventana; las descargas iniciadas aquí no se guardarán para la próxima vez.</translation>
    </message>
    <message>
        <source>Version %1 is available - click to download</source>
        <translation>La versión %1 está disponible: haz clic para descargarla</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar en</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message numerus="yes">
        <source>Downloads, %n under way</source>
        <translation>
            <numerusform>Descargas, %n en curso</numerusform>
            <numerusform>Descargas, %n en curso</numerusform>
        </translation>
    </message>
    <message>
        <source>No URL</source>
        <translation>Sin URL</translation>
    </message>
    <message>
        <source>Paste a link first.</source>
        <translation>Pega primero un enlace.</translation>
    </message>
    <message numerus="yes">
        <source>Drop to queue %n links</source>
        <translation>
            <numerusform>Suelta para añadir %n enlace a la cola</numerusform>
            <numerusform>Suelta para añadir %n enlaces a la cola</numerusform>
        </translation>
    </message>
    <message>
        <source>The proxy works: a test page came through it.</source>
        <translation>El proxy funciona: una página de prueba llegó a través de él.</translation>
    </message>
    <message>
        <source>Nothing came through the proxy: %1</source>
        <translation>No llegó nada a través del proxy: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the language, so the program starts in the one it speaks now.</source>
        <translation>No se pudo guardar el idioma, así que el programa se iniciará en el que usa ahora.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the options, so the change holds only until the program closes.</source>
        <translation>No se pudieron guardar las opciones, así que el cambio solo dura hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>vorn::NameSection</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Uploader</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Playlist index</source>
        <translation>Posición en la lista</translation>
    </message>
    <message>
        <source>Playlist title</source>
        <translation>Título de la lista</translation>
    </message>
    <message>
        <source>{%1} isn&apos;t a field; the fields are %2.</source>
        <translation>{%1} no es un campo; los campos son %2.</translation>
    </message>
    <message>
        <source>Each { needs its }, around one of the fields.</source>
        <translation>Cada { necesita su }, alrededor de uno de los campos.</translation>
    </message>
    <message>
        <source>A name can&apos;t start at another folder: files always go into the folder you chose.</source>
        <translation>Un nombre no puede empezar en otra carpeta: los archivos siempre van a la carpeta que elegiste.</translation>
    </message>
    <message>
        <source>A name can&apos;t hold a folder of dots, which would lead out of the folder you chose.</source>
        <translation>Un nombre no puede contener una carpeta hecha de puntos, que llevaría fuera de la carpeta que elegiste.</translation>
    </message>
    <message>
        <source>A / needs a folder name on both sides.</source>
        <translation>Una / necesita un nombre de carpeta a cada lado.</translation>
    </message>
    <message>
        <source>A name needs {title} or {id}, so that each video gets a file of its own.</source>
        <translation>Un nombre necesita {title} o {id}, para que cada vídeo tenga su propio archivo.</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Fields in braces take the video&apos;s own values; a / makes a folder inside the chosen one.</source>
        <translation>Los campos entre llaves toman los valores del vídeo; una / crea una carpeta dentro de la elegida.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Put in %1</source>
        <translation>Insertar %1</translation>
    </message>
    <message>
        <source>Load a video to see the name it would get.</source>
        <translation>Carga un vídeo para ver el nombre que recibiría.</translation>
    </message>
    <message>
        <source>The loaded video would be saved as %1</source>
        <translation>El vídeo cargado se guardaría como %1</translation>
    </message>
</context>
<context>
    <name>vorn::NativeHost</name>
    <message>
        <source>The message was cut off.</source>
        <translation>El mensaje llegó cortado.</translation>
    </message>
    <message>
        <source>The message is larger than a link can be.</source>
        <translation>El mensaje es más largo de lo que puede ser un enlace.</translation>
    </message>
    <message>
        <source>The message is not a JSON object.</source>
        <translation>El mensaje no es un objeto JSON.</translation>
    </message>
    <message>
        <source>The message holds no link the program can load.</source>
        <translation>El mensaje no contiene ningún enlace que el programa pueda cargar.</translation>
    </message>
    <message>
        <source>The program could not be started.</source>
        <translation>No se pudo iniciar el programa.</translation>
    </message>
</context>
<context>
    <name>vorn::NetworkSection</name>
    <message>
        <source>%1 (measured best)</source>
        <translation>%1 (óptimo según mediciones)</translation>
    </message>
    <message>
        <source>A proxy address is a host and a port, as in socks5://127.0.0.1:1080.</source>
        <translation>Una dirección de proxy consta de un host y un puerto, como socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The proxy&apos;s port is a number from 1 to 65535.</source>
        <translation>El puerto del proxy es un número del 1 al 65535.</translation>
    </message>
    <message>
        <source>A proxy that needs a user name and password can&apos;t be used yet: it would be kept in the clear.</source>
        <translation>Aún no se puede usar un proxy que pida usuario y contraseña: se guardarían sin cifrar.</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>For each download, in MB/s unless you write KB/s; empty for none.</source>
        <translation>Por descarga, en MB/s salvo que escribas KB/s; vacío para no limitar.</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.</source>
        <translation>Escribe una velocidad de 10 KB/s a 10 GB/s, como 2 MB/s o 500 KB/s.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Test the proxy</source>
        <translation>Probar el proxy</translation>
    </message>
    <message>
        <source>Write a proxy&apos;s address to test it.</source>
        <translation>Escribe la dirección de un proxy para probarlo.</translation>
    </message>
    <message>
        <source>For videos a site serves in many small pieces: several at once hide the wait before each.</source>
        <translation>Para vídeos que un sitio sirve en muchos trozos pequeños: bajar varios a la vez oculta la espera antes de cada uno.</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmentos a la vez</translation>
    </message>
    <message>
        <source>Trying the proxy...</source>
        <translation>Probando el proxy...</translation>
    </message>
    <message>
        <source>A proxy address starts with http:// or socks5://.</source>
        <translation>Una dirección de proxy empieza por http:// o socks5://.</translation>
    </message>
    <message>
        <source>Add the proxy&apos;s port after a colon, as in socks5://127.0.0.1:1080.</source>
        <translation>Añade el puerto del proxy tras dos puntos, como socks5://127.0.0.1:1080.</translation>
    </message>
    <message>
        <source>The media engine can&apos;t reach a proxy over https://, so give the proxy&apos;s http:// or socks5:// address.</source>
        <translation>El motor no puede conectar con un proxy por https://, así que escribe la dirección http:// o socks5:// del proxy.</translation>
    </message>
    <message>
        <source>http or socks5 with a host and a port; empty to connect directly.</source>
        <translation>http o socks5 con un host y un puerto; vacío para conectar directamente.</translation>
    </message>
</context>
<context>
    <name>vorn::OptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>vorn::OutputOptions</name>
    <message>
        <source>named %1</source>
        <translation>con nombre %1</translation>
    </message>
    <message>
        <source>at most %1</source>
        <translation>como máximo %1</translation>
    </message>
    <message>
        <source>through a proxy</source>
        <translation>a través de un proxy</translation>
    </message>
    <message>
        <source>1 fragment at once</source>
        <translation>1 fragmento a la vez</translation>
    </message>
    <message numerus="yes">
        <source>%n fragments at once</source>
        <translation>
            <numerusform>%n fragmento a la vez</numerusform>
            <numerusform>%n fragmentos a la vez</numerusform>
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
        <translation>Según el códec de audio</translation>
    </message>
    <message>
        <source>M4A</source>
        <translation>M4A</translation>
    </message>
    <message>
        <source>FLAC (lossless)</source>
        <translation>FLAC (sin pérdida)</translation>
    </message>
    <message>
        <source>WAV (lossless)</source>
        <translation>WAV (sin pérdida)</translation>
    </message>
    <message>
        <source>OGG Vorbis</source>
        <translation>OGG Vorbis</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 video with Opus audio, so the form&apos;s codecs must be those.</source>
        <translation>MP4 se reproduce en todas partes y MKV admite cualquier códec; WebM solo admite vídeo VP9 o AV1 con audio Opus, así que los códecs del formulario deben ser esos.</translation>
    </message>
    <message>
        <source>Video container</source>
        <translation>Contenedor de vídeo</translation>
    </message>
    <message>
        <source>For audio downloads. FLAC and WAV keep every bit, so the form&apos;s audio quality has nothing to choose for them.</source>
        <translation>Para descargas de audio. FLAC y WAV conservan cada bit, así que con ellos no hay nada que elegir en la calidad de audio del formulario.</translation>
    </message>
    <message>
        <source>Audio format</source>
        <translation>Formato de audio</translation>
    </message>
</context>
<context>
    <name>vorn::Playlist</name>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message>
        <source>No videos picked</source>
        <translation>Ningún vídeo elegido</translation>
    </message>
    <message>
        <source>%1 known for %2</source>
        <translation>%1 (duración conocida de %2)</translation>
    </message>
</context>
<context>
    <name>vorn::QuitQuestion</name>
    <message>
        <source>1 download is still running. Stop it and quit?</source>
        <translation>1 descarga sigue en curso. ¿Detenerla y salir?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are still running. Stop them and quit?</source>
        <translation>
            <numerusform>%n descarga sigue en curso. ¿Detenerla y salir?</numerusform>
            <numerusform>%n descargas siguen en curso. ¿Detenerlas y salir?</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop and quit</source>
        <translation>Detener y salir</translation>
    </message>
    <message>
        <source>Keep downloading</source>
        <translation>Seguir descargando</translation>
    </message>
</context>
<context>
    <name>vorn::RangeSlider</name>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>vorn::Runner</name>
    <message>
        <source>yt-dlp is not installed. Put yt-dlp.exe beside this program, or install it with &quot;pip install yt-dlp&quot;.</source>
        <translation>yt-dlp no está instalado. Pon yt-dlp.exe junto a este programa o instálalo con «pip install yt-dlp».</translation>
    </message>
    <message>
        <source>yt-dlp is not installed. Install it with your package manager (for example &quot;apt install yt-dlp&quot;).</source>
        <translation>yt-dlp no está instalado. Instálalo con tu gestor de paquetes (por ejemplo, «apt install yt-dlp»).</translation>
    </message>
</context>
<context>
    <name>vorn::Screen</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>vorn::Session</name>
    <message>
        <source>Queued 1 link</source>
        <translation>1 enlace añadido a la cola</translation>
    </message>
    <message>
        <source>That playlist is empty - there is nothing in it to download.</source>
        <translation>Esa lista de reproducción está vacía: no hay nada que descargar.</translation>
    </message>
    <message>
        <source>Loading the playlist...</source>
        <translation>Cargando la lista de reproducción...</translation>
    </message>
    <message>
        <source>Loading video info...</source>
        <translation>Cargando la información del vídeo...</translation>
    </message>
    <message>
        <source>Loaded. Drag the handles to trim, then Download.</source>
        <translation>Cargado. Arrastra los tiradores para recortar y luego pulsa Descargar.</translation>
    </message>
    <message>
        <source>Loaded, but every video in this playlist is private or gone.</source>
        <translation>Lista cargada, pero todos los vídeos de esta lista son privados o ya no existen.</translation>
    </message>
    <message>
        <source>Loaded. Pick the videos, then Download.</source>
        <translation>Lista cargada. Elige los vídeos y luego descárgalos.</translation>
    </message>
    <message>
        <source>Queued - it starts when a running download ends</source>
        <translation>En cola: empezará cuando termine una descarga en curso</translation>
    </message>
    <message numerus="yes">
        <source>Queued %n links</source>
        <translation>
            <numerusform>%n enlace añadido a la cola</numerusform>
            <numerusform>%n enlaces añadidos a la cola</numerusform>
        </translation>
    </message>
    <message>
        <source>Pick at least one video first.</source>
        <translation>Elige primero al menos un vídeo.</translation>
    </message>
    <message>
        <source>Queued %1 into the folder &quot;%2&quot;</source>
        <translation>Añadido a la cola: %1 en la carpeta «%2»</translation>
    </message>
    <message>
        <source>1 video</source>
        <translation>1 vídeo</translation>
    </message>
    <message numerus="yes">
        <source>%n videos</source>
        <translation>
            <numerusform>%n vídeo</numerusform>
            <numerusform>%n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.</source>
        <translation>WebM solo admite vídeo VP9 o AV1: elige uno de ellos como códec de vídeo, o MP4 o MKV en Opciones.</translation>
    </message>
    <message>
        <source>WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.</source>
        <translation>WebM solo admite audio Opus: elige Opus como códec de audio, o MP4 o MKV en Opciones.</translation>
    </message>
</context>
<context>
    <name>vorn::Settings</name>
    <message>
        <source>Your settings could not be read; defaults are in use.</source>
        <translation>No se pudo leer tu configuración; se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>Your settings could not be read and were set aside as %1; defaults are in use.</source>
        <translation>No se pudo leer tu configuración y se apartó como %1; se usan los valores predeterminados.</translation>
    </message>
</context>
<context>
    <name>vorn::SignIn</name>
    <message>
        <source>Cookies file: %1</source>
        <translation>Archivo de cookies: %1</translation>
    </message>
    <message>
        <source>%1 (not found)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>the cookies file</source>
        <translation>el archivo de cookies</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>Try again signed in with %1</source>
        <translation>Reintentar con la sesión de %1</translation>
    </message>
    <message>
        <source>Try again with a cookies file</source>
        <translation>Reintentar con un archivo de cookies</translation>
    </message>
    <message>
        <source>Downloaded with the cookies file - click to keep signing in with it</source>
        <translation>Descargado con el archivo de cookies: haz clic para mantener este inicio de sesión</translation>
    </message>
    <message>
        <source>Loaded with the cookies file - click to keep signing in with it</source>
        <translation>Cargado con el archivo de cookies: haz clic para mantener este inicio de sesión</translation>
    </message>
    <message>
        <source>Downloaded signed in with %1 - click to keep signing in with it</source>
        <translation>Descargado con la sesión de %1: haz clic para mantener este inicio de sesión</translation>
    </message>
    <message>
        <source>Loaded signed in with %1 - click to keep signing in with it</source>
        <translation>Cargado con la sesión de %1: haz clic para mantener este inicio de sesión</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>A cookies file...</source>
        <translation>Un archivo de cookies...</translation>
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
        <translation>Partes de vídeos de YouTube que los espectadores marcaron como patrocinios, recordatorios y similares.</translation>
    </message>
    <message>
        <source>SponsorBlock segments</source>
        <translation>Segmentos de SponsorBlock</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>SponsorBlock server</source>
        <translation>Servidor de SponsorBlock</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Patrocinio</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoción</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Recordatorio de interacción</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Off-topic music</source>
        <translation>Música fuera de tema</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Relleno</translation>
    </message>
</context>
<context>
    <name>vorn::StatusRow</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>vorn::SubtitlesSection</name>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>All the site&apos;s own</source>
        <translation>Todos los del sitio</translation>
    </message>
    <message>
        <source>not offered for this video</source>
        <translation>no disponibles para este vídeo</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Idioma de los subtítulos</translation>
    </message>
    <message>
        <source>Subtitles go</source>
        <translation>Guardar subtítulos</translation>
    </message>
    <message>
        <source>The languages of the loaded video, the site&apos;s own first.</source>
        <translation>Los idiomas del vídeo cargado, primero los del sitio.</translation>
    </message>
    <message>
        <source>Load a video to pick one of its languages.</source>
        <translation>Carga un vídeo para elegir uno de sus idiomas.</translation>
    </message>
    <message>
        <source>Where they go</source>
        <translation>Dónde van</translation>
    </message>
</context>
<context>
    <name>vorn::TitleButton</name>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Switch to the dark theme</source>
        <translation>Cambiar al tema oscuro</translation>
    </message>
    <message>
        <source>Switch to the light theme</source>
        <translation>Cambiar al tema claro</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
